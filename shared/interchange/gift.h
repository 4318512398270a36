#pragma once

#include "quiz.h"

#include <QByteArray>

// GIFT, the plain-text question format: questions separated by blank lines, answers in braces
// (= right, ~ wrong, ~%50% a weight in per cent), "//" comments, "$CATEGORY:" lines, "\"
// escaping the characters ~ = # { } : and "\n" standing for a line break.
namespace Gift {

// A plain text with a brace, a "::name::" or a "$CATEGORY:" line outside comments.
bool recognises(const QString &text);

// Multiple-choice and true/false questions; a question with its answers inside the sentence
// gets "_____" where they stood. Other question types, feedback and names go into the report.
Interchange::ReadResult read(const QByteArray &bytes);

// The title as a "$CATEGORY:" line with the notes as comments below it, then one multiple-choice
// question per question that has two answers or more (the others are left out and named).
// Every answer whose weight moved to fit Moodle's list is named. *written, when given, is the
// number of questions written.
QByteArray write(const Interchange::Quiz &quiz, QStringList *report, int *written = nullptr);

// text with ~ = # { } : and \ escaped.
QString escaped(const QString &text);

} // namespace Gift
