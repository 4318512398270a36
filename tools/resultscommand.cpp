/*
 * Creates results files for tests and reports on the attempts recorded in them. run parses the
 * arguments and hands over to init or to report. report reads the CSV data, settles which test key
 * to use, has build group the rows by version of the test, and passes the result to one of three
 * printers. The printers treat the first version as the main one; text and JSON list later
 * versions apart, while the CSV form covers the first alone. The report itself goes to out and
 * notes and errors go to err, so that redirected output stays readable by scripts.
 */
#include "resultscommand.h"

#include "csvreader.h"
#include "resultrow.h"
#include "resultsfile.h"
#include "resultsreport.h"
#include "testfile.h"
#include "toolcommands.h"
#include "toolmessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ResultsReport;

namespace {

const QString Program = QStringLiteral("quizzano");
// The letter for answer slot 0 to 4. The loops that run to 5 use one index for this array, a
// question's answers and the chosen counts, so all three must keep the same order and length.
const char Letters[] = "abcde";

// The command's texts for people; the JSON and CSV forms of the report stay as they are.
struct Texts
{
    // Supplies a static tr() in the context ResultsCommand; the translations are stored under that
    // name.
    Q_DECLARE_TR_FUNCTIONS(ResultsCommand)
};

// A column as wide as its default or its heading with two blanks before it, whichever is
// wider, so that a longer heading in another language keeps the table in line.
int columnWidth(int standard, const QString &heading, int room = 0)
{
    // room is for columns joined with no blanks between them. "Discrimination" has 14 characters,
    // so with room 2 it needs 16, which is just its default width. printAttempts writes its own
    // blanks and leaves room at 0.
    return qMax(standard, int(heading.size()) + room);
}

// The text report writes its figures as the desktop's locale does, as the exam writes the
// percentage it records ("5,26%" in German); the JSON and CSV forms keep the decimal point.
QString percent(double value)
{
    return ResultsCsv::twoDecimals(value) + QLatin1Char('%');
}

// A figure that could not be worked out shows as a dash, which keeps it apart from a real 0.
QString figureText(const std::optional<double> &value)
{
    return value ? ResultsCsv::twoDecimals(*value) : QStringLiteral("-");
}

// An empty QJsonValue is null, so the key stays in the object and a reader can tell an unknown
// figure from 0.
QJsonValue figureJson(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// What a report without the test the rows were taken on leaves out.
QString needsTheTest()
{
    return Texts::tr("Mean points, difficulty, discrimination and answers nobody circled "
                     "need the test: add --test TEST.tst.");
}

// Text longer than the width is kept whole, so a column must be measured first to stay in line.
QString padded(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

// Pads on the left, so that figures line up at their right edge; like padded, it never cuts.
QString rightAligned(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

void printSummary(const Version &v, QTextStream &out)
{
    const Summary &s = v.summary;
    out << Texts::tr("Attempts: %1").arg(s.count) << '\n';
    // With no attempts there is no mean or median to show, and the count stands alone.
    if (s.count)
        out << Texts::tr("Percentage: mean %1, median %2, lowest %3, highest %4")
                   .arg(percent(s.mean), percent(s.median), percent(s.lowest), percent(s.highest))
            << '\n';
}

void printAttempts(const Version &v, QTextStream &out)
{
    const QString name = Texts::tr("Name");
    const QString finished = Texts::tr("Finished");
    const QString score = Texts::tr("Score");
    const QString percentage = Texts::tr("Percentage");
    // The name column starts at its heading's width and grows to the longest name of this version,
    // so each version's table can have its own width.
    int nameWidth = int(name.size());
    for (const Attempt &a : v.attempts)
        nameWidth = qMax(nameWidth, int(a.row.name.size()));
    const int finishedWidth = columnWidth(25, finished);
    const int scoreWidth = columnWidth(6, score);
    const int percentageWidth = columnWidth(10, percentage);
    out << "  " << padded(name, nameWidth) << "  " << padded(finished, finishedWidth) << "  "
        << rightAligned(score, scoreWidth) << "  " << rightAligned(percentage, percentageWidth)
        << '\n';
    // The percentage is printed as the text recorded in the row, not formatted again from the
    // number.
    for (const Attempt &a : v.attempts)
        out << "  " << padded(a.row.name, nameWidth) << "  "
            << padded(ResultsCsv::timeText(a.row.finished), finishedWidth) << "  "
            << rightAligned(QString::number(a.row.score), scoreWidth) << "  "
            << rightAligned(a.row.percentage, percentageWidth) << '\n';
}

// Prints the table of questions, with the texts and points of the answers under each row when the
// test is known, and then the flags. Without the test it closes with a note on what is left out.
void printQuestions(const Version &v, QTextStream &out)
{
    if (v.questions.isEmpty())
        return;
    out << '\n'
        << Texts::tr("Questions (how many circled each answer; mean points earned of the "
                     "greatest possible):")
        << '\n';
    const QString number = Texts::tr("No");
    const QString meanPoints = Texts::tr("Mean points");
    const QString difficulty = Texts::tr("Difficulty");
    const QString discrimination = Texts::tr("Discrimination");
    const int numberWidth = columnWidth(5, number);
    const int meanWidth = columnWidth(13, meanPoints, 2);
    const int difficultyWidth = columnWidth(12, difficulty, 2);
    const int discriminationWidth = columnWidth(16, discrimination, 2);
    // The heading is built with the same widths and the same blanks as the rows below; a change to
    // one needs the same change in the other.
    QString heading = rightAligned(number, numberWidth) + QLatin1Char(' ');
    for (int i = 0; i < 5; ++i)
        heading += rightAligned(QString(QLatin1Char(Letters[i])), 5) + QLatin1Char(' ');
    out << heading + rightAligned(meanPoints, meanWidth) + rightAligned(difficulty, difficultyWidth)
            + rightAligned(discrimination, discriminationWidth)
        << '\n';
    for (const QuestionFigures &f : v.questions) {
        QString line = rightAligned(QString::number(f.number), numberWidth) + QLatin1Char(' ');
        for (int i = 0; i < 5; ++i) {
            // An answer the question does not have shows a dash, while one that nobody circled
            // shows 0. This can only be told with the test at hand; without it all five counts are
            // printed. Question numbers start at 1 and the list at 0, so question 3 is at(2).
            const bool absent
                = v.test && !v.test->questions.at(f.number - 1).answers[size_t(i)].present;
            line += rightAligned(
                        absent ? QStringLiteral("-") : QString::number(f.chosen[size_t(i)]), 5)
                + QLatin1Char(' ');
        }
        // Mean and greatest points share one column, as in "1.50 / 2".
        const QString mean = f.pointsKnown ? QStringLiteral("%1 / %2")
                                                 .arg(ResultsCsv::twoDecimals(f.meanPoints))
                                                 .arg(f.greatestPoints)
                                           : QStringLiteral("-");
        line += rightAligned(mean, meanWidth)
            + rightAligned(figureText(f.difficulty), difficultyWidth)
            + rightAligned(figureText(f.discrimination), discriminationWidth);
        out << line << '\n';
        if (v.test) {
            const TestQuestion &q = v.test->questions.at(f.number - 1);
            // replace() changes the string in place, so it works on a copy. Line breaks become
            // blanks to keep each text on one line of the report.
            out << "        " << QString(q.text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                << '\n';
            for (int i = 0; i < 5; ++i) {
                const TestAnswer &a = q.answers[size_t(i)];
                if (a.present)
                    out << "          " << Letters[i] << ". "
                        << QString(a.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << " ("
                        << a.points << ")\n";
            }
        }
    }
    // Flags are not listed without the test; the note takes their place.
    if (!v.test) {
        out << needsTheTest() << '\n';
        return;
    }
    // Set by the first flag found, so the heading appears once, and not at all when no question is
    // flagged.
    bool any = false;
    for (const QuestionFigures &f : v.questions) {
        // flagTexts is the wording for people; the JSON and CSV forms write flags instead.
        for (const QString &flag : f.flagTexts) {
            if (!any)
                out << '\n' << Texts::tr("Flagged:") << '\n';
            any = true;
            out << "  " << Texts::tr("Question %1: %2").arg(f.number).arg(flag) << '\n';
        }
    }
}

// Prints the part that the main version and the others have in common. The table of questions is
// not in it: printText adds that for the main version alone.
void printVersion(const Version &v, QTextStream &out)
{
    out << Texts::tr("Test: %1").arg(v.title) << '\n'
        << Texts::tr("SHA-256: %1").arg(v.sha256) << '\n'
        << Texts::tr("Questions: %1, greatest possible points: %2")
               .arg(v.questionCount)
               .arg(v.greatestPoints)
        << '\n';
    printSummary(v, out);
    if (!v.attempts.isEmpty())
        printAttempts(v, out);
}

void printText(const QString &path, const Report &report, QTextStream &out)
{
    out << Texts::tr("Results in %1").arg(path) << "\n\n";
    if (report.versions.isEmpty()) {
        out << Texts::tr("No attempts recorded.") << '\n';
    } else {
        printVersion(report.versions.first(), out);
        printQuestions(report.versions.first(), out);
    }
    if (report.versions.size() > 1) {
        out << '\n'
            << Texts::tr("Other versions of the test (another SHA-256; not in the figures "
                         "above):")
            << '\n';
        // Index 0 has been printed above as the main version.
        for (int i = 1; i < report.versions.size(); ++i) {
            out << '\n';
            printVersion(report.versions.at(i), out);
        }
    }
    if (!report.damaged.isEmpty()) {
        out << '\n' << Texts::tr("Damaged rows, left out:") << '\n';
        // Uses shownReason, where the JSON form writes reason for the same row.
        for (const Csv::Problem &p : report.damaged)
            out << "  " << Texts::tr("line %1: %2").arg(p.line).arg(p.shownReason) << '\n';
    }
}

// Builds the object for one version. printJson uses it both for the top level and for each entry
// of other_versions, so a key added here appears in both places.
QJsonObject versionJson(const Version &v)
{
    QJsonArray attempts;
    for (const Attempt &a : v.attempts) {
        QJsonArray chosen;
        for (const QString &letters : a.row.chosen)
            chosen.append(letters);
        // The percentage is given twice: as a number to calculate with and as the text that stands
        // in the row.
        attempts.append(QJsonObject{
            { "line", a.line },
            { "name", a.row.name },
            { "finished", ResultsCsv::timeText(a.row.finished) },
            { "score", a.row.score },
            { "percentage", a.percentage },
            { "percentage_text", a.row.percentage },
            { "correct", a.row.correct },
            { "incorrect", a.row.incorrect },
            { "chosen", chosen },
        });
    }
    QJsonArray questions;
    for (const QuestionFigures &f : v.questions) {
        QJsonObject chosen;
        // Null without the test; the lines below use that to decide what can be said about the
        // question.
        const TestQuestion *tq = v.test ? &v.test->questions.at(f.number - 1) : nullptr;
        for (int i = 0; i < 5; ++i) {
            // With the test, letters the question lacks are left out: a question with answers a
            // and b gets two keys. Without it all five are written, since nothing tells which
            // exist.
            if (!tq || tq->answers[size_t(i)].present)
                chosen.insert(QString(QLatin1Char(Letters[i])), f.chosen[size_t(i)]);
        }
        // Unknown points and figures are null here, so these keys are present with or without the
        // test. The text and answers keys are added only when the test is known.
        QJsonObject q{
            { "number", f.number },
            { "chosen", chosen },
            { "mean_points", f.pointsKnown ? QJsonValue(f.meanPoints) : QJsonValue() },
            { "greatest_points", f.pointsKnown ? QJsonValue(f.greatestPoints) : QJsonValue() },
            { "difficulty", figureJson(f.difficulty) },
            { "discrimination", figureJson(f.discrimination) },
            { "flags", QJsonArray::fromStringList(f.flags) },
        };
        if (tq) {
            q.insert("text", tq->text);
            QJsonObject answers;
            for (int i = 0; i < 5; ++i) {
                const TestAnswer &a = tq->answers[size_t(i)];
                if (a.present)
                    answers.insert(QString(QLatin1Char(Letters[i])),
                                   QJsonObject{ { "text", a.text }, { "points", a.points } });
            }
            q.insert("answers", answers);
        }
        questions.append(q);
    }
    const Summary &s = v.summary;
    QJsonObject summary{ { "count", s.count } };
    // Here the keys are left out instead of set to null: with no attempts the object holds just
    // the count of 0.
    if (s.count) {
        summary.insert("mean", s.mean);
        summary.insert("median", s.median);
        summary.insert("lowest", s.lowest);
        summary.insert("highest", s.highest);
    }
    return QJsonObject{
        { "sha256", v.sha256 },
        { "title", v.title },
        { "question_count", v.questionCount },
        { "greatest_points", v.greatestPoints },
        { "test_known", v.test != nullptr },
        { "attempts", attempts },
        { "percentage", summary },
        { "questions", questions },
    };
}

// The main version's keys lie at the top level, next to file, other_versions and damaged_rows.
// Those three are inserted after root is filled, because the assignment from versionJson replaces
// the whole object.
void printJson(const QString &path, const Report &report, QTextStream &out)
{
    QJsonObject root;
    if (!report.versions.isEmpty())
        root = versionJson(report.versions.first());
    else
        root = QJsonObject{ { "attempts", QJsonArray() }, { "questions", QJsonArray() } };
    root.insert("file", path);
    QJsonArray others;
    for (int i = 1; i < report.versions.size(); ++i)
        others.append(versionJson(report.versions.at(i)));
    root.insert("other_versions", others);
    QJsonArray damaged;
    for (const Csv::Problem &p : report.damaged)
        damaged.append(QJsonObject{ { "line", p.line }, { "reason", p.reason } });
    root.insert("damaged_rows", damaged);
    out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// Writes one record per question of the main version, each with the 12 columns of the header:
// number, question, five counts and five more. Fields are filled by position, so header and rows
// must change together.
void printCsv(const Report &report, QTextStream &out)
{
    QStringList header{ QStringLiteral("number"), QStringLiteral("question") };
    for (int i = 0; i < 5; ++i)
        header << QStringLiteral("chosen_%1").arg(QLatin1Char(Letters[i]));
    header << QStringLiteral("mean_points") << QStringLiteral("greatest_points")
           << QStringLiteral("difficulty") << QStringLiteral("discrimination")
           << QStringLiteral("flags");
    out << QString::fromUtf8(ResultsCsv::recordLine(header));
    // The header is already out, so a file without attempts gives a table with no rows.
    if (report.versions.isEmpty())
        return;
    const Version &v = report.versions.first();
    // QString::number ignores the locale: 0.5 becomes "0.5000" everywhere. A missing figure
    // becomes an empty field.
    const auto number = [](const std::optional<double> &value) {
        return value ? QString::number(*value, 'f', 4) : QString();
    };
    for (const QuestionFigures &f : v.questions) {
        const TestQuestion *tq = v.test ? &v.test->questions.at(f.number - 1) : nullptr;
        QStringList fields{ QString::number(f.number),
                            tq ? ResultsCsv::cellFromText(tq->text) : QString() };
        for (int i = 0; i < 5; ++i)
            fields << (tq && !tq->answers[size_t(i)].present
                           ? QString()
                           : QString::number(f.chosen[size_t(i)]));
        fields << (f.pointsKnown ? QString::number(f.meanPoints, 'f', 4) : QString())
               << (f.pointsKnown ? QString::number(f.greatestPoints) : QString())
               << number(f.difficulty) << number(f.discrimination)
               << ResultsCsv::cellFromText(f.flags.join(QStringLiteral("; ")));
        out << QString::fromUtf8(ResultsCsv::recordLine(fields));
    }
}

// Loads the test before creating anything, so a file that is no usable test gets no results file
// beside it. The number of questions is passed on to create.
int init(const QString &testPath, QTextStream &out, QTextStream &err)
{
    TestKey test;
    QString error;
    if (!loadTest(testPath, &test, &error)) {
        err << Texts::tr("%1: cannot use %2: %3").arg(Program, testPath, error) << '\n';
        return ToolCommands::FileProblem;
    }
    ResultsFile file(ResultsFile::besideTest(testPath));
    bool existed = QFileInfo::exists(file.path());
    // create is not called when the file was found above. It is handed existed as well, so the
    // message is chosen by what either step reported.
    if (existed || !file.create(int(test.questions.size()), &error, &existed)) {
        if (existed)
            err << Texts::tr("%1: %2 exists already; it was left as it is")
                       .arg(Program, file.path())
                << '\n';
        else
            err << Texts::tr("%1: cannot create %2: %3").arg(Program, file.path(), error) << '\n';
        return ToolCommands::FileProblem;
    }
    out << Texts::tr("Created %1: the exam now adds a row to it for every candidate who "
                     "finishes %2.")
               .arg(file.path(), testPath)
        << '\n';
    // Made in a folder that only its owner may write to, the file is the owner's alone too:
    // the exams of candidates signed in under other accounts could not add their rows. A
    // group named as its owner is the owner's own (Debian's user private groups, umask 002).
    const QFileInfo made(file.path());
    // Group write access counts only if the group differs in name from the owner: anna:students
    // with g+w is shared, anna:anna is not.
    const bool groupShares
        = made.permissions().testFlag(QFileDevice::WriteGroup) && made.group() != made.owner();
    if (!groupShares && !made.permissions().testFlag(QFileDevice::WriteOther)) {
        // out is flushed first so that the news of the created file comes before this note when
        // both streams go to one terminal. The note does not change the exit status.
        out.flush();
        err << Texts::tr("%1: only you may write to %2, so a candidate signed in under another "
                         "account cannot be recorded in it: let the candidates' group write "
                         "to it (chgrp GROUP FILE; chmod g+w FILE)")
                   .arg(Program, file.path())
            << '\n';
    }
    return ToolCommands::Success;
}

int report(const QString &path, const QString &testPath, bool json, bool csv, QTextStream &out,
           QTextStream &err)
{
    QByteArray data;
    // Filled in by read and passed on to the CSV reader: if the data is not settled, the last line
    // may be cut short, which is then reported as unfinished.
    bool settled = true;
    QString readError;
    if (!ResultsFile(path).read(&data, &settled, &readError)) {
        err << Texts::tr("%1: cannot open %2: %3").arg(Program, path, readError) << '\n';
        return ToolCommands::FileProblem;
    }
    const Csv::Contents contents = Csv::read(
        data, settled ? Csv::End::Complete : Csv::End::MayBeCutShort, ResultsCsv::isRow);
    // An exam makes the file empty, then writes the header row with its row: the file has no
    // attempts yet.
    const bool begun = contents.records.isEmpty() && contents.problems.isEmpty()
        && (data.isEmpty() || contents.unfinishedLine == 1);
    if (!begun
        && (contents.records.isEmpty() || contents.records.first().line != 1
            || !ResultsCsv::isHeaderRow(contents.records.first().fields))) {
        err << Texts::tr("%1: %2 is not a results file (its first line is not the header row "
                         "of one)")
                   .arg(Program, path)
            << '\n';
        return ToolCommands::FileProblem;
    }

    TestKey test;
    bool haveTest = false;
    QString error;
    // A test named by the user must load, or the command ends. The hash is not compared here,
    // unlike for the test found beside the file.
    if (!testPath.isEmpty()) {
        if (!loadTest(testPath, &test, &error)) {
            err << Texts::tr("%1: cannot use %2: %3").arg(Program, testPath, error) << '\n';
            return ToolCommands::FileProblem;
        }
        haveTest = true;
    } else if (path.endsWith(QLatin1String(".results.csv"))) {
        // The test the file lies beside gives the points, when the rows were taken on it as
        // it is now.
        const QString beside = path.chopped(int(qstrlen(".results.csv")));
        if (QFileInfo(beside).isFile() && loadTest(beside, &test, &error)) {
            // A first build without a key, made just to learn the hashes of the recorded versions.
            // One match is enough to use the test; with none, haveTest stays false.
            const Report probe = build(contents, nullptr);
            for (const Version &v : probe.versions)
                haveTest = haveTest || v.sha256 == test.sha256;
        }
    }
    // Line numbers start at 1, so 0 means that no line was unfinished.
    if (contents.unfinishedLine)
        err << Texts::tr("%1: line %2 of %3 was still being written and is left out; run the "
                         "report again to count it")
                   .arg(Program)
                   .arg(contents.unfinishedLine)
                   .arg(path)
            << '\n';
    // test is passed only when haveTest is set; otherwise it may be empty or hold a version that
    // none of the rows were taken on.
    const Report result = build(contents, haveTest ? &test : nullptr);
    // The text report says it in its place; what a script reads has only empty fields there,
    // so the person who ran it is told beside them.
    if ((json || csv) && !haveTest && !result.versions.isEmpty())
        err << Program << ": " << needsTheTest() << '\n';
    // run has already refused both options together, so the order of these branches decides
    // nothing.
    if (json)
        printJson(path, result, out);
    else if (csv)
        printCsv(result, out);
    else
        printText(path, result, out);
    // Damaged or unfinished rows do not make the command fail; they are left out and the status is
    // still Success.
    return ToolCommands::Success;
}

} // namespace

namespace ResultsCommand {

// Printed to out for --help and to err after a refusal. It is one translatable string, so any edit
// to it needs its translations renewed.
QString usage()
{
    return Texts::tr(
        "Usage: quizzano results init TEST.tst\n"
        "       quizzano results FILE.csv [--test TEST.tst] [--json | --csv]\n"
        "\n"
        "init creates TEST.tst.results.csv beside the test, with only its header row. While\n"
        "that file is there, the exam adds one row to it for every candidate who reaches the\n"
        "results page (so does the exam started with --results FILE.csv, into that file).\n"
        "\n"
        "FILE.csv is reported on: every attempt, the count, mean, median, lowest and highest\n"
        "percentage, and per question how many circled each answer, the mean points earned,\n"
        "the difficulty (mean points earned / greatest possible points of the question) and\n"
        "the discrimination (correlation of the points earned on it with the total on the\n"
        "others). Questions with a discrimination below 0.2 or an answer nobody circled are\n"
        "flagged. Rows of another version of the test are reported apart; damaged rows are\n"
        "named by their line and left out.\n"
        "\n"
        "Options:\n"
        "  --test TEST.tst  the test the rows were taken on: its answers' points and texts.\n"
        "                   Without it, the test beside FILE.csv is used when the rows were\n"
        "                   taken on it as it is now.\n"
        "  --json           the report as JSON\n"
        "  --csv            the per-question table as CSV\n"
        "  -h, --help       shows this text\n"
        "\n"
        "Exit status: 0 done; 1 a file that cannot be used; 2 wrong usage.\n");
}

// Turns the arguments after "results" into a call of init or report. Wrong usage is refused here,
// before any file is opened.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Shows the usage."));
    // The parser's own help is never shown, so its descriptions need no translation.
    const QCommandLineOption test(QStringLiteral("test"), QStringLiteral("The test."),
                                  QStringLiteral("TEST.tst"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("JSON."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("CSV."));
    parser.addOptions({ help, test, json, csv });
    // Makes "-json" mean "--json"; by default the parser would read it as the single letters j, s,
    // o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser skips the first entry as the program's name, so one is put in front; without it
    // the first real argument would be lost.
    if (!parser.parse(QStringList{ Program } + arguments)) {
        err << Program << " results: "
            << ToolMessages::refusedArguments(
                   parser, QStringList{ QStringLiteral("results") } + arguments, { test })
            << "\n\n"
            << usage();
        return ToolCommands::Refused;
    }
    // Comes before the checks on files, so that --help works without any.
    if (parser.isSet(help)) {
        out << usage();
        return ToolCommands::Success;
    }
    const QStringList positional = parser.positionalArguments();
    // Returns the status along with writing the message, so each check below can refuse in one
    // statement.
    const auto refuse = [&err](const QString &why) {
        err << Program << " results: " << why << "\n\n" << usage();
        return ToolCommands::Refused;
    };
    // Only the first positional argument is compared, so a results file that is itself called init
    // has to be given as "./init".
    if (!positional.isEmpty() && positional.first() == QLatin1String("init")) {
        if (positional.size() != 2)
            return refuse(Texts::tr("\"init\" takes one argument, the test file"));
        // --help was dealt with above, so these three are all the options left to refuse.
        if (parser.isSet(test) || parser.isSet(json) || parser.isSet(csv))
            return refuse(Texts::tr("\"init\" takes no options"));
        return init(positional.at(1), out, err);
    }
    // Covers both no file and more than one.
    if (positional.size() != 1)
        return refuse(Texts::tr("one results file expected"));
    if (parser.isSet(json) && parser.isSet(csv))
        return refuse(Texts::tr("--json and --csv cannot be used together"));
    // value() would quietly take the last of several, so a repeated option is refused instead.
    if (parser.values(test).size() > 1)
        return refuse(Texts::tr("--test given more than once"));
    // Without --test the value is empty, which report takes as the sign to look for a test beside
    // the file.
    return report(positional.first(), parser.value(test), parser.isSet(json), parser.isSet(csv),
                  out, err);
}

} // namespace ResultsCommand
