// The manual pages against the programs they describe: a teacher who has only the package
// finds every command of the composer's menu, and its key, in quizzano-composer(1).
#include "composerfixture.h"

#include <QFile>
#include <QRegularExpression>

class TestManualPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void composerPageNamesTheWholeMenu();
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

} // namespace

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
