// The manual pages against the programs they describe: a teacher who has only the package
// finds every command of the composer's menu, and its key, in quizzano-composer(1), and
// quizzano-exam(1) says what each of the exam's moving keys does.
#include "composerfixture.h"
#include "examfixtures.h"

#include <QFile>
#include <QRegularExpression>

class TestManualPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void composerPageNamesTheWholeMenu();
    void examPageTellsWhereEachKeyMoves();
};

namespace {

// The page's text as a reader sees it, without the roff requests and font escapes, every run
// of blanks and line ends one blank.
QString pageText(const QString &page)
{
    QFile file(qEnvironmentVariable("QUIZZANO_SOURCE_DIR") + QLatin1String("/packaging/man/") + page
               + QLatin1String(".1"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QString text = line;
        if (text.startsWith(QLatin1Char('.')))
            text = text.section(QLatin1Char(' '), 1); // ".B Ctrl+N" -> "Ctrl+N", ".TP" -> ""
        text.remove(QLatin1Char('"'));
        text.replace(QLatin1String("\\-"), QLatin1String("-"));
        words << text;
    }
    return words.join(QLatin1Char(' ')).simplified();
}

// One entry of a page's KEYS section: the keys its tag names (".BR Left \", \" Right") and
// the text under it.
struct KeyEntry
{
    QStringList keys;
    QString text;
};

QList<KeyEntry> keyEntries(const QString &page)
{
    QFile file(qEnvironmentVariable("QUIZZANO_SOURCE_DIR") + QLatin1String("/packaging/man/") + page
               + QLatin1String(".1"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(QStringLiteral(".SH KEYS"));
    QList<KeyEntry> entries;
    // A tag's arguments alternate: a key in bold, the text between keys in roman.
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (qsizetype i = start + 1; start >= 0 && i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String(".SH")))
            break;
        if (lines.at(i) != QLatin1String(".TP") || i + 1 >= lines.size())
            continue;
        KeyEntry entry;
        const QString tag = lines.at(++i).section(QLatin1Char(' '), 1);
        int n = 0;
        for (auto match = argument.globalMatch(tag); match.hasNext(); ++n) {
            const auto m = match.next();
            if (n % 2 == 0)
                entry.keys << (m.hasCaptured(1) ? m.captured(1) : m.captured(2));
        }
        while (i + 1 < lines.size() && !lines.at(i + 1).startsWith(QLatin1Char('.')))
            entry.text += lines.at(++i) + QLatin1Char(' ');
        entries << entry;
    }
    return entries;
}

} // namespace

void TestManualPages::examPageTellsWhereEachKeyMoves()
{
    const QMap<QString, int> moving{ { QStringLiteral("Left"), Qt::Key_Left },
                                     { QStringLiteral("Right"), Qt::Key_Right },
                                     { QStringLiteral("Up"), Qt::Key_Up },
                                     { QStringLiteral("Down"), Qt::Key_Down },
                                     { QStringLiteral("Page Up"), Qt::Key_PageUp },
                                     { QStringLiteral("Page Down"), Qt::Key_PageDown } };
    QStringList named;
    QStringList wrong;
    for (const KeyEntry &entry : keyEntries(QStringLiteral("quizzano-exam"))) {
        for (const QString &name : entry.keys) {
            if (!moving.contains(name))
                continue;
            named << name;
            // What the key does on question 2 of 3.
            QTemporaryDir dir;
            Fixture::Exam exam;
            const QString test
                = Fixture::writeTest(dir.filePath(QStringLiteral("t.tst")), QStringLiteral("T"),
                                     Fixture::simpleQuestions(3));
            QVERIFY(exam.start(dir.filePath(QStringLiteral("program")), test));
            exam.clickNext();
            exam.key(moving.value(name));
            const int now = exam.window->attempt().currentQuestion();
            const QString does = now == 3 ? QStringLiteral("Next.")
                : now == 1                ? QStringLiteral("Back.")
                                          : QStringLiteral("nothing");
            if (!entry.text.startsWith(does))
                wrong << QStringLiteral("%1 does %2, the page says \"%3\"")
                             .arg(name, does, entry.text.trimmed());
        }
    }
    named.sort();
    QCOMPARE(named, QStringList(moving.keys()));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestManualPages::composerPageNamesTheWholeMenu()
{
    const QString text = pageText(QStringLiteral("quizzano-composer"));
    QVERIFY(text.contains(QLatin1String("quizzano-composer - write")));

    ComposerFixture composer;
    QStringList missing;
    for (QAction *action : composer.window->mnuMain->actions()) {
        if (action->isSeparator())
            continue;
        QString caption = action->text();
        caption.remove(QLatin1Char('&'));
        caption.remove(QChar(0x2026)); // "Import…" is named "Import"
        if (!text.contains(caption))
            missing << caption;
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        if (!key.isEmpty() && !text.contains(key + QLatin1Char(' ')))
            missing << key;
    }
    const QString menuKey
        = composer.window->actMenu->shortcut().toString(QKeySequence::PortableText);
    QCOMPARE(menuKey, QStringLiteral("F10"));
    if (!text.contains(menuKey + QLatin1Char(' ')))
        missing << menuKey;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("quizzano-composer(1) lacks: ") + missing.join(", ")));
}

QTEST_MAIN(TestManualPages)
#include "tst_manualpages.moc"
