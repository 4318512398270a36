#pragma once

#include "testrecord.h"

#include <QString>

#include <array>

// What the question page shows of one question: the question box, the five answer boxes and
// the five points captions, as the author sees them.
struct QuestionPage
{
    QString question;
    std::array<QString, TestFormat::AnswerCount> answers;
    std::array<QString, TestFormat::AnswerCount> points;
};
