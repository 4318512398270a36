#pragma once

#include "quiz.h"

#include <QByteArray>

// Aiken, the simplest plain-text format: a question on one line, its answers on the lines
// below as "A. text" or "A) text", then "ANSWER: A" naming the one right answer.
namespace Aiken {

// A plain text with an "ANSWER:" line right after a lettered answer line.
bool recognises(const QString &text);

// The right answer gets 100 per cent, the others none.
Interchange::ReadResult read(const QByteArray &bytes);

// The answers Aiken takes for right ones; it holds a question only when there is one.
int answersWithPositivePoints(const Interchange::Question &question);

// Only questions with exactly one answer with positive points, with text in it and in the
// question, and with two answers or more that have text; the others are left out and named in
// *report, and so is every answer without text (the letters go on over the others) and every text
// whose line breaks became blanks. *written, when given, is the number of questions written.
QByteArray write(const Interchange::Quiz &quiz, QStringList *report, int *written = nullptr);

} // namespace Aiken
