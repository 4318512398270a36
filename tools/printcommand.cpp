/*
 * Runs the print command, from the choice of application object to the finished PDF.
 * createApplication has to come first, since print refuses to work unless the running application
 * is a QGuiApplication. print then checks in a fixed order: the options, the number of files, the
 * paper, the application, the test file and last the target path. Once these pass, it lays the
 * test out as a question sheet or an answer key and writes it. Requested help goes to out,
 * messages about failures to err.
 */
#include "printcommand.h"

#include "papersize.h"
#include "sheetlayout.h"
#include "testfile.h"
#include "toolcommands.h"
#include "toolmessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace ToolCommands {

namespace {

const QString Program = QStringLiteral("quizzano");
const QString PrintName = QStringLiteral("print");

struct Texts
{
    // Gives this plain struct a static tr() in the context PrintCommand, so that free functions
    // can translate without a QObject. Translations are looked up by that context, so renaming it
    // would lose them.
    Q_DECLARE_TR_FUNCTIONS(PrintCommand)
};

QString paperName(QPageSize::PageSizeId paper)
{
    // Letter is the one size told apart and any other id reads as A4, so a third paper would need
    // its own case here.
    return paper == QPageSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4");
}

// Qt Gui looks for its runtime folder on start; without a desktop session there is none, and
// that is no news to the user of a command-line tool.
QtMessageHandler standardHandler = nullptr;

// Drops messages by their first words and passes the rest on to the handler that was in place
// before, or to stderr when there was none.
void withoutSessionNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (standardHandler)
        standardHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv)
{
    if (argc > 1 && PrintName == QString::fromLocal8Bit(argv[1])) {
        // Both this variable and the message handler must be in place before the constructor runs:
        // it picks the platform then, and the unwanted message comes on start. A value the user
        // has set is overwritten.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        standardHandler = qInstallMessageHandler(withoutSessionNotes);
        // The platform plugin gets no argument of the command: a file named "-display" is
        // the user's, not Qt's.
        static int programOnly = 1;
        // QGuiApplication keeps a reference to its count, so the variable is static and outlives
        // this call. With a count of 1 Qt sees just the program name, while the caller's argc
        // stays as it was.
        return std::make_unique<QGuiApplication>(programOnly, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

QString printUsage()
{
    return Texts::tr(
               "Usage: quizzano print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]\n"
               "Writes the question sheet of a test as a PDF file: the title, the notes, every\n"
               "question with its answers lettered as the exam shows them and a box beside each\n"
               "to mark, and a line for the candidate's name and the date. It shows no points\n"
               "and never the password.\n"
               "\n"
               "Options:\n"
               "  --key                   writes the answer key instead: each answer's points,\n"
               "                          the answers worth more than 0 marked, each question's\n"
               "                          and the test's greatest possible points\n"
               "  --page-size A4|Letter   the paper (default: the locale's, here %1)\n"
               "  -h, --help              shows this text\n"
               "\n"
               "Exit status: 0 done; 1 a test file that cannot be used, or a PDF that cannot\n"
               "be written; 2 wrong usage. Nothing is written when the command refuses.\n")
        .arg(paperName(Print::defaultPaper()));
}

int print(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The parser's own help is never shown, so its descriptions need no translation.
    QCommandLineParser parser;
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Shows the usage."));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("The answer key."));
    const QCommandLineOption pageSize(QStringLiteral("page-size"), QStringLiteral("The paper."),
                                      QStringLiteral("A4|Letter"));
    parser.addOptions({ help, key, pageSize });
    // Lets options follow the file names, as in "print TEST.tst OUT.pdf --key".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // arguments begin with the command's name, where a parser expects the program's.
    if (!parser.parse(arguments)) {
        err << Program << ": " << ToolMessages::refusedArguments(parser, arguments, { pageSize })
            << "\n\n"
            << printUsage();
        return Refused;
    }
    // Asked before the files are counted, so that "print --help" alone succeeds.
    if (parser.isSet(help)) {
        out << printUsage();
        return Success;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        err << Texts::tr("%1: \"print\" takes two arguments, usage: %1 print TEST.tst OUT.pdf "
                         "[--key] [--page-size A4|Letter]")
                   .arg(Program)
            << "\n\n"
            << printUsage();
        return Refused;
    }
    QPageSize::PageSizeId paper = Print::defaultPaper();
    // The locale's paper stands unless the option is given. If the option is repeated, value()
    // returns the last one.
    if (parser.isSet(pageSize) && !Print::paperFromName(parser.value(pageSize), &paper)) {
        err << Texts::tr("%1: unknown page size \"%2\": A4 or Letter")
                   .arg(Program, parser.value(pageSize))
            << '\n';
        return Refused;
    }
    // The cast gives null for a plain QCoreApplication and also when there is no application at
    // all; both end here, before any file is opened.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << Texts::tr("%1: printing needs the application made by createApplication")
                   .arg(Program)
            << '\n';
        return Refused;
    }

    const QString &testPath = files.at(0);
    const QString &pdfPath = files.at(1);
    TestFileContents test;
    QString error;
    if (!ReadTestFile(testPath, &test, &error)) {
        err << Texts::tr("%1: cannot print %2: %3").arg(Program, testPath, error) << '\n';
        return FileProblem;
    }
    // Checked before writePdf touches the path, so a test named as OUT.pdf by mistake keeps its
    // content.
    if (IsTestFile(pdfPath)) {
        err << Texts::tr("%1: %2 is a test file; it is not written over, nothing was written")
                   .arg(Program, pdfPath)
            << '\n';
        return Refused;
    }
    const Print::Sheet sheet
        = parser.isSet(key) ? Print::answerKey(test) : Print::questionSheet(test);
    if (!Print::writePdf(sheet, pdfPath, paper, &error)) {
        err << Texts::tr("%1: cannot write %2: %3").arg(Program, pdfPath, error) << '\n';
        return FileProblem;
    }
    return Success;
}

} // namespace ToolCommands
