#pragma once

#include "quiz.h"
#include "testrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// An interchange file turned into the questions of a test file. What the test file cannot
// hold is either refused, naming every case (the default), or, when lossy, cut and replaced,
// each change listed.
namespace TestImport {

struct Options
{
    bool lossy = false;
    QString title; // given on the command line: wins over the file's own
    QString fallbackTitle; // when neither gives one (the input's file name)
};

struct Result
{
    Interchange::Format format = Interchange::Format::Unknown;
    QString title;
    QString notes;
    QVector<TestRecord> questions;
    int totalPoints = 0;
    // Everything left out or changed, one line each with its place in the input.
    QStringList report;
    // Why the import cannot go on: a file that cannot be read at all (error) or texts that
    // would change without lossy (refusals). The questions are usable only when both are empty.
    QString error;
    QStringList refusals;
    bool ok() const { return error.isEmpty() && refusals.isEmpty(); }
};

// The format of a file, from its content.
Interchange::Format detect(const QByteArray &bytes);

// Reads the file in the format its content shows and converts it.
Result importBytes(const QByteArray &bytes, const Options &options);

// The conversion alone, for a quiz already read.
Result fromQuiz(const Interchange::Quiz &quiz, const Options &options);

} // namespace TestImport
