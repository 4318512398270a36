#pragma once

#include "examattempt.h"
#include "printsheet.h"

#include <QDateTime>

// The results page of an attempt as it goes on paper: the candidate's name, the test, when
// it was printed, the page's figures with the page's own captions, and every question with
// its answers, the ones chosen and the review marks.
Print::Sheet ResultsSheet(const ExamAttempt &attempt, const QDateTime &printed);
