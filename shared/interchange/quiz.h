#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The questions of a test as the interchange formats see them: texts as plain text with "\n"
// for a line break, and each answer's points. Readers fill it from a file, writers turn it into
// one; converting it to test records (and back) is done by TestImport and TestExport.
namespace Interchange {

// What the readers, the writers and the import tell a person, in the user's language.
struct Wording
{
    Q_DECLARE_TR_FUNCTIONS(Interchange)
};

enum class Format { Unknown, MoodleXml, Gift, Aiken, Qti };

struct Answer
{
    QString text;
    // As the format gives it: a percentage for Moodle XML, GIFT and Aiken, the points of a QTI
    // mapping. Turned into whole points of -99..100 on import.
    double points = 0;
    // The answer's position in a test record (0 for a. to 4 for e.); -1 when a file does not
    // tell it.
    int slot = -1;
};

struct Question
{
    QString text;
    QVector<Answer> answers;
    // Where the question stands in its file, for the report: "line 12", or "question 3
    // "Capitals" (line 40)".
    QString place;
};

struct Quiz
{
    QString title;
    QString notes;
    QVector<Question> questions;
    // One line for every part of the input that the questions above do not hold, each
    // beginning with its place.
    QStringList report;
};

// A reader's verdict on a whole file it cannot read (malformed XML, a damaged zip); empty
// when the file was read.
struct ReadResult
{
    Quiz quiz;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The name of a format as the command line and the messages give it.
QString formatName(Format format);

// Whether a question has the answers a format needs to hold it as multiple choice: two or
// more for GIFT (braces with fewer are an essay or a short answer), for Moodle XML and for
// Aiken, which Moodle reads into its multiple-choice type (that refuses fewer, and Moodle's
// import stops at such a question), one or more for QTI 2.1 (a choiceInteraction holds at
// least one choice).
bool hasEnoughAnswers(Format format, const Question &question);
// The export report's line for the number-th question of a test, which format leaves out
// because it lacks answers.
QString tooFewAnswersText(Format format, const Question &question, int number);
// Why nothing can be written in format when no question has the answers it needs.
QString noQuestionWithEnoughAnswersText(Format format);

// "a" to "e" for slots 0 to 4, then "f", "g" ... for answers past the fifth in a file.
QString answerLetter(int index);

// The text of a plain-text format's file: a byte-order mark dropped, UTF-8 or, where the
// bytes are no UTF-8, Windows-1252 (what older editors save), line ends made "\n".
QString decodeText(const QByteArray &bytes);

} // namespace Interchange
