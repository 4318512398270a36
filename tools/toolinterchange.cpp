/*
 * Converts test files to and from interchange formats and writes shuffled variants of them.
 * ToolCommands::run() asks handles() whether a command belongs here and then calls run(), which
 * picks the function for it. Each of the three follows one path: parse() settles help and wrong
 * usage, the option values are checked, the input is read, and the output file is written last, so
 * that a refusal leaves it untouched. The command table feeds the argument count, the usage line
 * and the help text. VariantRandom supplies the draws of a variant, whose order decides what a
 * seed means.
 */
#include "toolinterchange.h"

#include "cp1252.h"
#include "fileowners.h"
#include "testexport.h"
#include "testfile.h"
#include "testimport.h"
#include "toolcommands.h"
#include "toolmessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

using namespace Interchange;

namespace {

const QString Program = QStringLiteral("quizzano");

// The same numbers as ToolCommands::ExitCode. ToolCommands::run() returns them unchanged to its
// caller, so the two lists have to stay in step.
enum ExitCode { Success = 0, FileProblem = 1, Refused = 2 };

// Gives the free functions here a tr() whose context is "ToolInterchange", the one that the
// table's QT_TRANSLATE_NOOP entries are marked with. With another context the lookup of summary
// and details would miss their translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ToolInterchange)
};

// summary and details are kept in English and translated when the help is written.
struct Command
{
    QString name;
    QStringList arguments;
    // Both point to string literals, which last as long as the program, so nobody frees them. They
    // also serve as the keys for the translation lookup and must reach tr() unaltered.
    const char *summary;
    const char *details;
};

// The list is built on the first call and not changed afterwards, so pointers to its elements, as
// findCommand() returns them, stay valid until the program ends.
const QList<Command> &commands()
{
    static const QList<Command> list = {
        { QStringLiteral("export"),
          { QStringLiteral("TEST.tst"), QStringLiteral("OUT") },
          QT_TRANSLATE_NOOP("ToolInterchange", "Writes a test in an interchange format."),
          QT_TRANSLATE_NOOP(
              "ToolInterchange",
              "The format follows from OUT's extension (.xml Moodle XML, .gift GIFT, .zip a QTI "
              "2.1\n"
              "content package) or from --format; Aiken only when named.\n"
              "  QTI 2.1     every text and every point exactly; title and notes in the test\n"
              "  Moodle XML  one multichoice question per question (single when exactly one\n"
              "              answer has positive points); each answer's fraction is its share of\n"
              "              the question's positive points, moved to the nearest value Moodle\n"
              "              takes; the title and notes as the category and its description\n"
              "  GIFT        the same questions and fractions; the title as $CATEGORY:, the notes\n"
              "              as comments\n"
              "  Aiken       only questions with exactly one answer with positive points, and no\n"
              "              points\n"
              "A question needs two answers (QTI 2.1: one) to be written as multiple choice.\n"
              "Every answer whose fraction moved and every question left out is listed.\n") },
        { QStringLiteral("import"),
          { QStringLiteral("IN"), QStringLiteral("OUT.tst") },
          QT_TRANSLATE_NOOP("ToolInterchange",
                            "Makes a test file from Moodle XML, GIFT, Aiken or QTI 2.1."),
          QT_TRANSLATE_NOOP(
              "ToolInterchange",
              "The format is recognised from IN's content (a QTI content package or a single\n"
              "item). Multiple-choice and true/false questions are taken; a percentage becomes\n"
              "that many points (rounded, within -99..100), a QTI mapping its points. HTML "
              "becomes\n"
              "plain text. Every question type left out and everything dropped (feedback,\n"
              "pictures) is listed with its place in IN.\n"
              "Without --lossy an import that would change a text is refused and nothing is\n"
              "written: more than five answers, a text longer than its field, a character that\n"
              "Windows-1252 lacks, more than 253 questions. With --lossy texts are cut, missing\n"
              "characters become \"?\", the five answers with the highest points are kept and\n"
              "the first 253 questions, and every change is listed.\n") },
        { QStringLiteral("variant"),
          { QStringLiteral("TEST.tst"), QStringLiteral("OUT.tst") },
          QT_TRANSLATE_NOOP("ToolInterchange", "Writes a shuffled variant of a test."),
          QT_TRANSLATE_NOOP(
              "ToolInterchange",
              "The same questions (or K of them chosen at random), the answers and questions\n"
              "reordered as asked, each answer keeping its points, the same password. The same\n"
              "seed gives the same file on every machine; without --seed one is chosen and\n"
              "printed.\n") },
    };
    return list;
}

// Returns null for a name that is not in the table; handles() is built on that. The three command
// functions dereference the result untested because they ask for their own fixed names, so a
// renamed row needs the same change there.
const Command *findCommand(const QString &name)
{
    // The loop variable has to be a reference: the address of a copy would be invalid as soon as
    // the function returned.
    for (const Command &c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QString helpText(const Command &command, const QCommandLineParser &parser)
{
    QString text = Texts::tr("Usage: %1 %2 %3 [options]")
                       .arg(Program, command.name, command.arguments.join(u' '))
        + u'\n';
    // Translated here and not in the table, because the table is built once while the translation
    // is looked up each time help is written.
    text += Texts::tr(command.summary) + QStringLiteral("\n\n");
    text += Texts::tr(command.details);
    // QCommandLineParser's own list of options (its heading in Qt's translation): the
    // paragraph after its "Usage" line; the arguments, in the paragraph after it, are named in
    // the usage line above.
    const QString options = parser.helpText().section(QStringLiteral("\n\n"), 1, 1).trimmed();
    if (!options.isEmpty())
        text += u'\n' + options + u'\n';
    text += u'\n'
        + Texts::tr("Exit status: 0 done; 1 a file that cannot be used; 2 wrong usage or input "
                    "that is refused\n(nothing is written then).")
        + u'\n';
    return text;
}

// Parses the command's options and positional arguments. Returns -1 to go on, or the exit
// code when the command is done (help) or refused (wrong usage).
int parse(const Command &command, QCommandLineParser &parser,
          const QList<QCommandLineOption> &options, const QStringList &arguments, QTextStream &out,
          QTextStream &err)
{
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  Texts::tr("Shows this text."));
    // The command's own options are added before help, and the parser must know them all before
    // parse() and before helpText() lists them.
    parser.addOptions(options);
    parser.addOption(help);
    for (const QString &a : command.arguments)
        parser.addPositionalArgument(a, QString());
    // Lets options stand before, between or after the file names: "export a.tst b.xml --format
    // gift" means the same as with --format in front.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // QCommandLineParser takes the first entry for the program's name and skips it. The arguments
    // arrive here without one, so "quizzano export" or the like is put in front; otherwise the
    // first file name would be lost.
    if (!parser.parse(QStringList{ Program + u' ' + command.name } + arguments)) {
        err << Program << ": " << command.name << ": "
            << ToolMessages::refusedArguments(parser, QStringList{ command.name } + arguments,
                                              options)
            << "\n\n"
            << helpText(command, parser);
        return Refused;
    }
    // Looked at before the number of arguments, so "export --help" works without file names. Help
    // that was asked for goes to out with success; the same text after a mistake goes to err.
    if (parser.isSet(help)) {
        out << helpText(command, parser);
        return Success;
    }
    // From here on the callers may use at(0) and at(1) untested. Each command in the table names
    // two arguments, which is what the message says.
    if (parser.positionalArguments().size() != command.arguments.size()) {
        err << Texts::tr("%1: \"%2\" takes two arguments, usage: %1 %2 %3 [options]")
                   .arg(Program, command.name, command.arguments.join(u' '))
            << "\n\n"
            << helpText(command, parser);
        return Refused;
    }
    // Lies outside the exit codes 0 to 2, so the callers can return every result that is not
    // negative.
    return -1;
}

// On failure the message is already on err, and the caller just returns its exit code without
// using contents.
bool readTest(const QString &path, TestFileContents *contents, QTextStream &err)
{
    QString error;
    if (!ReadTestFile(path, contents, &error)) {
        err << QStringLiteral("%1: %2: %3\n").arg(Program, path, error);
        return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QTextStream &err)
{
    QSaveFile file(path);
    // The order of the conditions matters: bytes are written only to a file that opened, and
    // commit() is tried only when all of them were accepted. A short write therefore does not get
    // committed.
    if (!OpenSaveFile(file, QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        err << Texts::tr("%1: cannot write %2: %3").arg(Program, path, file.errorString()) << '\n';
        return false;
    }
    return true;
}

// What a password must be for the composer to open the test with it. Never names the
// password itself.
QString passwordProblem(const QString &password)
{
    // The first rule that is broken gives the message, and an empty result means that the password
    // will do. The emptiness test comes first because the later ones would let an empty password
    // pass.
    if (password.isEmpty())
        return Texts::tr("the password is empty; opening the test in the composer asks for it");
    // The message gives the length and the limit, which can be shown without giving away a
    // character.
    if (password.size() > TestFormat::PasswordBoxLength)
        return Texts::tr("the password is %1 long; a password has %2")
            .arg(ToolMessages::counted(password.size(),
                                       QT_TRANSLATE_N_NOOP("ToolMessages", "%n character(s)")),
                 ToolMessages::passwordLimit());
    // Windows-1252 has both of these characters, so the test for characters it lacks does not
    // cover them.
    if (password.contains(u'\n') || password.contains(u'\r'))
        return Texts::tr("the password holds a line break");
    // The zero character gets a test of its own beside the encoding and shares the message.
    if (!Cp1252::canEncode(password) || password.contains(QChar(0)))
        return Texts::tr("the password holds a character that Windows-1252 lacks");
    return QString();
}

} // namespace

namespace ToolInterchange {

// Returns a number from 0 to bound - 1; bound must not be 0, since it is divided by. For bound 3,
// 4294967296 % 3 is 1, so limit is 4294967295 and just the single value 4294967295 is drawn again.
// Without that, remainder 0 would come up once more often than 1 and 2.
std::uint32_t VariantRandom::below(std::uint32_t bound)
{
    // Values at or past the last whole multiple of bound are drawn again, so that every
    // remainder is equally likely.
    const std::uint64_t range = std::uint64_t(1) << 32;
    // Needs 64 bits: when bound divides the range, as 4 does, limit is 4294967296 itself and no
    // value is drawn again. More than half of the range lies below limit for every bound, so the
    // loop seldom runs long.
    const std::uint64_t limit = range - range % bound;
    for (;;) {
        // The mask keeps value within the 32-bit range that limit is worked out from, whatever the
        // width of the engine's result type.
        const std::uint64_t value = std::uint64_t(m_engine()) & 0xFFFFFFFFu;
        if (value < limit)
            return std::uint32_t(value % bound);
    }
}

std::vector<int> VariantRandom::pick(int n, int k)
{
    // The first k places of a partial shuffle, sorted.
    std::vector<int> indices(std::size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i)
        indices[std::size_t(i)] = i;
    // With n = 5 and k = 2, i = 0 draws from five places and i = 1 from the remaining four. Draws
    // of 3 and 2 turn 0 1 2 3 4 into 3 1 2 0 4 and then 3 0 2 1 4, so 3 and 0 are picked. No index
    // can come twice, because a place that has been filled is not drawn from again. n - i is at
    // least 1, as below() requires.
    for (int i = 0; i < k && i < n; ++i) {
        const int j = i + int(below(std::uint32_t(n - i)));
        std::swap(indices[std::size_t(i)], indices[std::size_t(j)]);
    }
    // A k above n gives all n indices, and a negative k gives none.
    indices.resize(std::size_t(qBound(0, k, n)));
    // Sorting puts the picked questions back in the order of the test, 0 and 3 in the example
    // above. Reordering them is left to --shuffle-questions.
    std::sort(indices.begin(), indices.end());
    return indices;
}

bool handles(const QString &command)
{
    return findCommand(command) != nullptr;
}

// For commands that handles() accepts: whatever is neither export nor import is run as a variant.
// arguments holds what follows the command's name.
int run(const QString &command, const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (command == QLatin1String("export"))
        return exportTest(arguments, out, err);
    if (command == QLatin1String("import"))
        return importTest(arguments, out, err);
    return variant(arguments, out, err);
}

int exportTest(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Command &command = *findCommand(QStringLiteral("export"));
    QCommandLineParser parser;
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          Texts::tr("moodle-xml, gift, aiken or qti."),
                                          QStringLiteral("FORMAT"));
    const int parsed = parse(command, parser, { formatOption }, arguments, out, err);
    if (parsed >= 0)
        return parsed;
    const QString testPath = parser.positionalArguments().at(0);
    const QString outPath = parser.positionalArguments().at(1);

    // An explicit --format wins over the extension, so "out.zip --format gift" writes GIFT into
    // out.zip. The format is settled before the test is read, which makes a mistake in the options
    // come out first.
    Format format = Format::Unknown;
    if (parser.isSet(formatOption)) {
        format = TestExport::formatForName(parser.value(formatOption));
        if (format == Format::Unknown) {
            err << Texts::tr("%1: export: unknown format \"%2\" (moodle-xml, gift, aiken or qti)")
                       .arg(Program, parser.value(formatOption))
                << '\n';
            return Refused;
        }
    } else {
        format = TestExport::formatForPath(outPath);
        if (format == Format::Unknown) {
            err << Texts::tr("%1: export: the format does not follow from the name %2 (.xml, "
                             ".gift, .zip); give it with --format")
                       .arg(Program, outPath)
                << '\n';
            return Refused;
        }
    }

    TestFileContents contents;
    if (!readTest(testPath, &contents, err))
        return FileProblem;
    // Applies to any test file found at OUT, not just the one being exported, so two file names
    // given in the wrong order do not cost a test.
    if (IsTestFile(outPath)) {
        err << Texts::tr("%1: %2 is a test file; it is not written over, nothing was written")
                   .arg(Program, outPath)
            << '\n';
        return Refused;
    }
    const TestHeader header = TestHeader::from(contents.header);
    // Title, notes and questions are all that goes into the quiz. The header record, which also
    // holds the password, is not passed on.
    const Quiz quiz = TestExport::toQuiz(header.title, header.notes, contents.questions);
    const TestExport::Result result = TestExport::write(quiz, format);
    // Printed before the result is judged, so that the lines on single questions are there to
    // explain an export that fails as a whole.
    for (const QString &line : result.report)
        out << line << '\n';
    if (!result.ok()) {
        err << Texts::tr("%1: %2 cannot be written as %3, nothing was written: %4")
                   .arg(Program, testPath, formatName(format), result.error)
            << '\n';
        return Refused;
    }
    // The export is complete in memory by now, so a test that the format cannot hold has been
    // refused without touching OUT.
    if (!writeBytes(outPath, result.bytes, err))
        return FileProblem;
    return Success;
}

// Password and title are checked before IN is read, and OUT is written after the last possible
// refusal. Options or content that cannot be accepted give 2; a file that cannot be read,
// recognised or written gives 1.
int importTest(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Command &command = *findCommand(QStringLiteral("import"));
    QCommandLineParser parser;
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            Texts::tr("The new test's password (required)."),
                                            QStringLiteral("PW"));
    const QCommandLineOption titleOption(
        QStringLiteral("title"),
        Texts::tr("The test's title, instead of the file's own (or its name)."),
        QStringLiteral("T"));
    const QCommandLineOption lossyOption(
        QStringLiteral("lossy"),
        Texts::tr("Cuts and replaces what does not fit, and lists every change."));
    const int parsed
        = parse(command, parser, { passwordOption, titleOption, lossyOption }, arguments, out, err);
    if (parsed >= 0)
        return parsed;
    const QString inPath = parser.positionalArguments().at(0);
    const QString outPath = parser.positionalArguments().at(1);
    // Tells an option left out from one given an empty value: --password "" passes this test and
    // is refused by passwordProblem() with a message of its own.
    if (!parser.isSet(passwordOption)) {
        err << Texts::tr("%1: import: --password is missing; a test file needs one").arg(Program)
            << '\n';
        return Refused;
    }
    // Not trimmed, unlike the title: blanks belong to a password.
    const QString password = parser.value(passwordOption);
    const QString problem = passwordProblem(password);
    if (!problem.isEmpty()) {
        err << Texts::tr("%1: import: %2").arg(Program, problem) << '\n';
        return Refused;
    }
    // A title of blanks alone is refused here, because after trimming it would look the same as no
    // --title at all.
    if (parser.isSet(titleOption) && parser.value(titleOption).trimmed().isEmpty()) {
        err << Texts::tr("%1: import: the title is empty; a test needs a title").arg(Program)
            << '\n';
        return Refused;
    }

    QByteArray bytes;
    QString readError;
    if (!ReadInputFile(inPath, &bytes, &readError)) {
        err << Texts::tr("%1: cannot read %2: %3").arg(Program, inPath, readError) << '\n';
        return FileProblem;
    }

    TestImport::Options options;
    options.lossy = parser.isSet(lossyOption);
    // Empty when --title was not given. The fallback is the file name up to its last dot, so
    // "week3.v2.gift" offers "week3.v2".
    options.title = parser.value(titleOption).trimmed();
    options.fallbackTitle = QFileInfo(inPath).completeBaseName();
    const TestImport::Result result = TestImport::importBytes(bytes, options);
    // Without a known format nothing else in the result is of use, so this comes first and counts
    // as a problem of the file. A known format with an error is refused input instead.
    if (result.format == Format::Unknown) {
        err << Texts::tr("%1: %2 is not Moodle XML, GIFT, Aiken or QTI 2.1").arg(Program, inPath)
            << '\n';
        return FileProblem;
    }
    if (!result.error.isEmpty()) {
        err << Texts::tr("%1: %2 (%3): %4, nothing was written")
                   .arg(Program, inPath, formatName(result.format), result.error)
            << '\n';
        return Refused;
    }
    // Goes to out even when refusals follow, so the user sees what was dropped as well as what
    // stands in the way.
    for (const QString &line : result.report)
        out << line << '\n';
    if (!result.refusals.isEmpty()) {
        // --lossy is offered only where it would write a test.
        TestImport::Options lossy = options;
        lossy.lossy = true;
        // A trial run on the same bytes, of which just the refusals are looked at; its questions
        // are thrown away. When --lossy is already set, the first operand is false and the trial
        // is skipped.
        const bool lossyHelps
            = !options.lossy && TestImport::importBytes(bytes, lossy).refusals.isEmpty();
        err << (!lossyHelps
                    ? Texts::tr("%1: %2 cannot become a test file as it is, nothing was written:")
                    : Texts::tr("%1: %2 cannot become a test file as it is, nothing was written "
                                "(--lossy cuts and replaces instead):"))
                   .arg(Program, inPath)
            << '\n';
        for (const QString &refusal : result.refusals)
            err << "  " << refusal << '\n';
        return Refused;
    }
    QString error;
    // Questions, title, notes and points all come from the import result; the password is the one
    // thing that comes from the command line alone.
    if (!WriteTestFile(outPath, int(result.questions.size()), result.notes, password,
                       result.totalPoints, result.title, result.questions, &error)) {
        err << Texts::tr("%1: cannot write %2: %3").arg(Program, outPath, error) << '\n';
        return FileProblem;
    }
    out << Texts::tr("%1: %2 from %3 (%4)")
               .arg(outPath,
                    ToolMessages::counted(result.questions.size(),
                                          QT_TRANSLATE_N_NOOP("ToolMessages", "%n question(s)")),
                    inPath, formatName(result.format))
        << '\n';
    return Success;
}

// Works on copies of the records read from TEST and writes them as a new test. The options are
// checked first, then the two paths, then --pick against the number of questions, and random
// numbers are drawn only after all of that.
int variant(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Command &command = *findCommand(QStringLiteral("variant"));
    QCommandLineParser parser;
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), Texts::tr("The seed, 0 to 4294967295."), QStringLiteral("N"));
    const QCommandLineOption answersOption(QStringLiteral("shuffle-answers"),
                                           Texts::tr("Reorders the answers of every question."));
    const QCommandLineOption questionsOption(QStringLiteral("shuffle-questions"),
                                             Texts::tr("Reorders the questions."));
    const QCommandLineOption pickOption(QStringLiteral("pick"),
                                        Texts::tr("Takes K of the questions, chosen at random."),
                                        QStringLiteral("K"));
    const int parsed
        = parse(command, parser, { seedOption, answersOption, questionsOption, pickOption },
                arguments, out, err);
    if (parsed >= 0)
        return parsed;
    const QString testPath = parser.positionalArguments().at(0);
    const QString outPath = parser.positionalArguments().at(1);

    std::uint32_t seed = 0;
    if (parser.isSet(seedOption)) {
        bool ok = false;
        const qulonglong value = parser.value(seedOption).toULongLong(&ok);
        // The value is parsed with 64 bits so that one past the range can be seen: 4294967296 is
        // refused here, while the cast below would turn it into 0. The number parser accepts a
        // leading "+", so "+5" needs the extra test.
        if (!ok || value > 0xFFFFFFFFull || parser.value(seedOption).startsWith(u'+')) {
            err << Texts::tr("%1: variant: the seed must be a whole number from 0 to 4294967295, "
                             "not \"%2\"")
                       .arg(Program, parser.value(seedOption))
                << '\n';
            return Refused;
        }
        seed = std::uint32_t(value);
    } else {
        // Any 32-bit value is a valid seed, so the one chosen here can be given back through
        // --seed.
        seed = QRandomGenerator::system()->generate();
    }
    // Stands for no --pick. A given value below 1 is refused, so later on pick > 0 means that the
    // option was set.
    int pick = -1;
    if (parser.isSet(pickOption)) {
        bool ok = false;
        pick = parser.value(pickOption).toInt(&ok);
        if (!ok || pick < 1) {
            err << Texts::tr("%1: variant: --pick takes a number of questions of at least 1, not "
                             "\"%2\"")
                       .arg(Program, parser.value(pickOption))
                << '\n';
            return Refused;
        }
    }

    TestFileContents contents;
    if (!readTest(testPath, &contents, err))
        return FileProblem;
    // Written over the test it is made from, the variant would take that test's place for
    // good: its order, and with --pick questions, gone, and results recorded on it no longer
    // matching it. The same file under another name (a link, a path spelt otherwise) too.
    const QFileInfo outInfo(outPath);
    // canonicalFilePath() resolves links and gives an empty string for a file that does not exist,
    // hence the test for existence before the paths are compared.
    if (outInfo.exists()
        && outInfo.canonicalFilePath() == QFileInfo(testPath).canonicalFilePath()) {
        err << Texts::tr("%1: variant: %2 is the test the variant is made from; it is not "
                         "written over, nothing was written")
                   .arg(Program, outPath)
            << '\n';
        return Refused;
    }
    const int count = int(contents.questions.size());
    // Has to wait until the test is read. The -1 of an absent --pick passes, and so does a pick
    // equal to count, which takes every question.
    if (pick > count) {
        err << Texts::tr("%1: variant: --pick %2, but %3 holds %4")
                   .arg(Program, QString::number(pick), testPath,
                        ToolMessages::counted(
                            count, QT_TRANSLATE_N_NOOP("ToolMessages", "%n question(s)")))
            << '\n';
        return Refused;
    }

    // The draws come in a fixed order (the pick, the questions' order, then each question's
    // answers in turn), so a seed always means the same variant.
    VariantRandom random(seed);
    // Holds positions in contents.questions, from 0, in the order in which they will be written.
    // --pick uses up draws before the later steps get theirs, so a seed repeats a variant only
    // with the same options and the same test.
    std::vector<int> order;
    if (pick > 0) {
        order = random.pick(count, pick);
    } else {
        for (int i = 0; i < count; ++i)
            order.push_back(i);
    }
    if (parser.isSet(questionsOption))
        random.shuffle(order);
    QVector<TestRecord> questions;
    for (const int index : order) {
        // A copy, so the renumbering and the moved answers leave contents as it was read.
        TestRecord record = contents.questions.at(index);
        // Numbers follow the new order from 1: with order 4, 1 the fifth question becomes number 1
        // and the second becomes number 2. The size is read before the record is appended, hence
        // the + 1.
        record.number = qint16(questions.size() + 1);
        if (parser.isSet(answersOption)) {
            // The answers move among the positions that hold one; an empty position stays.
            std::vector<int> filled;
            for (int i = 0; i < TestFormat::AnswerCount; ++i) {
                if (!record.slots[i].isEmptyAnswer())
                    filled.push_back(i);
            }
            // filled keeps the target positions in place while moved says where each answer comes
            // from. With answers at 0, 2 and 3 and moved shuffled to 3, 0, 2, position 0 gets the
            // answer from 3, position 2 the one from 0 and position 3 the one from 2; the other
            // positions stay empty.
            std::vector<int> moved = filled;
            random.shuffle(moved);
            // The moves read from this copy. Within record alone, position 0 would already be
            // overwritten when position 2 came to fetch its old answer.
            const TestRecord original = record;
            // Whole slots are copied, which is how an answer keeps its points.
            for (std::size_t i = 0; i < filled.size(); ++i)
                record.slots[filled[i]] = original.slots[moved[i]];
        }
        questions.append(record);
    }

    const TestHeader header = TestHeader::from(contents.header);
    // Worked out anew from the questions that were taken, since with --pick the total stored in
    // the header would count questions that are gone.
    const int total = SumOfPositivePoints(questions, int(questions.size()));
    QString error;
    // Title, notes and password are carried over from the header of TEST, so the variant opens
    // with the same password.
    if (!WriteTestFile(outPath, int(questions.size()), header.notes,
                       StoredPassword(contents.header), total, header.title, questions, &error)) {
        err << Texts::tr("%1: cannot write %2: %3").arg(Program, outPath, error) << '\n';
        return FileProblem;
    }
    // What a script reads to make the same variant again: not translated.
    if (!parser.isSet(seedOption))
        out << "seed: " << seed << '\n';
    return Success;
}

} // namespace ToolInterchange
