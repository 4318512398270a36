#pragma once

#include "quiz.h"

#include <QByteArray>

// Moodle XML question files: <quiz> with one <question> per question, a category question
// for the title and its description, fractions in per cent of the question's grade.
namespace MoodleXml {

// True when the document's first element is <quiz>.
bool recognises(const QByteArray &bytes);

// Multiple-choice and true/false questions with their answers' fractions as points. Every other
// question type, and everything of a question that the test file has no room for, goes into
// the report.
Interchange::ReadResult read(const QByteArray &bytes);

// One multichoice question per question that has two answers or more (the others are left
// out and named in *report), single when exactly one answer has positive points; fractions
// from the list Moodle takes. Every answer whose fraction moved to fit that list is named in
// *report. *written, when given, is the number of questions written.
QByteArray write(const Interchange::Quiz &quiz, QStringList *report, int *written = nullptr);

// The category path a title is written as, and the title a category path gives back.
QString categoryPath(const QString &title);
QString titleOfCategory(const QString &path);

} // namespace MoodleXml
