// The composer in each of its languages: the letters of its menu, and every text of its window,
// final report, password prompt and Import and Export dialogs fitting its control at 100 % and
// 200 %.
#include "composerfixture.h"
#include "dialoginterchangechooser.h"
#include "finalreport.h"
#include "linebox.h"
#include "passwordprompt.h"
#include "svgimage.h"
#include "testedlanguages.h"
#include "testfile.h"
#include "textbox.h"
#include "textfit.h"
#include "translations.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Installed together by install(); menuLetters asks for the second by name among the missing ones,
// as the menu's texts hang on it.
const QStringList Catalogues{ QStringLiteral("shared"), QStringLiteral("composer") };

void addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void addLanguagesAndScales()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    for (const QString &language : testedLanguages()) {
        // int(scale) followed by 00 forms the row's name: 1.0 gives "100 %" and 2.0 gives "200 %".
        // A scale that is not whole, such as 1.5, would be cut to the name of another row.
        for (const qreal scale : { 1.0, 2.0 })
            QTest::addRow("%s at %d00 %%", qPrintable(language), int(scale)) << language << scale;
    }
}

// The language's catalogues, installed for the whole test; English installs none.
std::unique_ptr<Translations> install(const QString &language)
{
    return std::make_unique<Translations>(language, Catalogues);
}

// Every misfit of the window in the state named, for one message that lists them all.
void collect(QStringList *found, const QString &state, const QWidget *window, qreal scale)
{
    for (const QString &misfit : TextFit::misfits(window, scale))
        found->append(state + QStringLiteral(": ") + misfit);
}

// QVERIFY2 cuts a long message: each problem is told on a line of its own first.
bool none(const QStringList &problems)
{
    for (const QString &problem : problems)
        qWarning("%s", qPrintable(problem));
    return problems.isEmpty();
}

// Some captions shrink their font to fit their room (see shrinkToFit); a translation may need
// a font at most a point smaller than the English text's, and no more, to stay legible.
QHash<QString, qreal> captionSizes(const QWidget *window)
{
    QHash<QString, qreal> sizes;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // The object name is the key under which two windows are compared, so a label without one
        // cannot be matched and is left out.
        if (!label->objectName().isEmpty())
            sizes.insert(label->objectName(), label->font().pointSizeF());
    }
    return sizes;
}

QStringList shrunkMore(const QHash<QString, qreal> &english, const QWidget *window)
{
    QStringList found;
    const QHash<QString, qreal> sizes = captionSizes(window);
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        // A name the English window lacks falls back to its own size and is thus not reported.
        // With 9 pt in English, 8 pt passes, since 8 is not below 9 - 1, and 7.5 pt is listed.
        const qreal designed = english.value(it.key(), it.value());
        if (it.value() < designed - 1.0) {
            const auto *label = window->findChild<QLabel *>(it.key());
            found.append(QStringLiteral("%1 \"%2\" shrinks to %3 pt, English to %4 pt")
                             .arg(it.key(), label->text())
                             .arg(it.value())
                             .arg(designed));
        }
    }
    return found;
}

// Sends a move without buttons straight to the widget, so the hint shows up wherever the real
// mouse pointer is and the status text can be read on the next line.
void hover(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// Qt Test runs the slot ending in _data first and then calls the slot of the same name once for
// each row it added.
class TestComposerTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuLetters_data();
    void menuLetters();
    void windowFits_data();
    void windowFits();
    void captionsNeedNoSmallerFont_data();
    void captionsNeedNoSmallerFont();
    void passwordPromptFits_data();
    void passwordPromptFits();
    void interchangeDialogsFit_data();
    void interchangeDialogsFit();
};

void TestComposerTexts::menuLetters_data()
{
    addLanguages();
}

void TestComposerTexts::menuLetters()
{
    QFETCH(QString, language);
    // Installed before the fixture is built, because the window takes its texts while it is made;
    // as a local declared earlier it also outlives the window.
    const auto translations = install(language);
    QVERIFY2(!translations->missing().contains(QStringLiteral("composer")),
             qPrintable(translations->missing().join(u',')));
    ComposerFixture f;
    // The catalogue is in force: the entries are not the English ones.
    QVERIFY(f.window->mnuNew->text() != QLatin1String("&New"));

    QHash<QChar, QString> letters;
    QStringList problems;
    for (const QAction *entry : f.window->mnuMain->actions()) {
        if (entry->isSeparator())
            continue;
        QString text = entry->text();
        // A doubled ampersand stands for a printed one and marks no letter, so it is taken out
        // before the single ones are looked for.
        text.replace(QLatin1String("&&"), QString());
        const qsizetype at = text.indexOf(u'&');
        // Refused are a text without a mark, one whose mark ends the text, and one with a second
        // mark: "&Save" passes, "&Save &As" does not.
        if (at < 0 || at + 1 >= text.size() || text.indexOf(u'&', at + 1) >= 0) {
            problems << QStringLiteral("%1 has not one letter").arg(entry->text());
            continue;
        }
        // Menu letters work without regard to case, so &S and &s count as the same letter.
        const QChar letter = text.at(at + 1).toLower();
        if (letters.contains(letter))
            problems << QStringLiteral("%1 and %2 share %3")
                            .arg(letters.value(letter), entry->text(), letter);
        // After a clash the later entry takes the letter over, so a third one with the same letter
        // is reported against the second.
        letters.insert(letter, entry->text());
    }
    QVERIFY2(none(problems), "see the lines above");
}

void TestComposerTexts::windowFits_data()
{
    addLanguagesAndScales();
}

void TestComposerTexts::windowFits()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    const auto translations = install(language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Misfits are gathered over the whole run and judged at the end, so that one run lists them
    // for the states passed through instead of stopping at the first.
    QStringList found;

    ComposerFixture f(folder.path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    collect(&found, QStringLiteral("empty"), w, scale);

    // Every hint of the status line.
    for (QWidget *hinted :
         { static_cast<QWidget *>(w->imgBack), static_cast<QWidget *>(w->imgNext),
           static_cast<QWidget *>(w->imgDel), static_cast<QWidget *>(w->imgSave),
           static_cast<QWidget *>(w->lblEndC), static_cast<QWidget *>(w->lblHelpM),
           static_cast<QWidget *>(w->lblMinC) }) {
        hover(hinted);
        QVERIFY(!w->lblStatus->text().isEmpty());
        collect(&found, QStringLiteral("hint over ") + hinted->objectName(), w, scale);
    }

    // Try Out of a test that has nothing to try.
    w->tryOut();
    QVERIFY(!w->lblStatus->text().isEmpty());
    collect(&found, QStringLiteral("nothing to try out"), w, scale);

    // A question with its answers, and points being edited past what they take.
    w->txtQuest->setPlainText(QStringLiteral("Which of these rivers flow into the North Sea?"));
    for (int i = 0; i < 5; ++i)
        w->txtAnswer[i]->setPlainText(QStringLiteral("Answer %1").arg(i));
    typePoints(w, 0, QStringLiteral("50"));
    collect(&found, QStringLiteral("points being edited"), w, scale);
    // Typing 500 passes 100 on the third digit, and the box then holds 100 along with a message in
    // the status line, whose text is what has to fit.
    typePoints(w, 1, QStringLiteral("500"));
    QCOMPARE(w->txtEdit[1]->text(), QStringLiteral("100"));
    collect(&found, QStringLiteral("points above the maximum"), w, scale);
    typePoints(w, 2, QStringLiteral("4x"));
    QCOMPARE(w->txtEdit[2]->text(), QStringLiteral("4"));
    collect(&found, QStringLiteral("points not a number"), w, scale);
    w->next();
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("2."));
    collect(&found, QStringLiteral("a second question"), w, scale);

    // The final report with its figures, then the status after the save.
    f.chooser.saveAsPath = folder.filePath(QStringLiteral("rivers.tst"));
    // saveAs takes the path from the chooser and opens the report, and reportOk goes on to the
    // save once the boxes are filled. After that the test has a path, so save() below needs no
    // report.
    w->saveAs();
    QVERIFY(w->picReport->isVisible());
    QVERIFY(!w->picReport->lblTotalQ->text().isEmpty());
    collect(&found, QStringLiteral("final report"), w, scale);
    w->picReport->txtQTitle->setText(QStringLiteral("Rivers"));
    w->picReport->txtPass[0]->setText(QStringLiteral("nile"));
    w->picReport->txtPass[1]->setText(QStringLiteral("nile"));
    w->picReport->txtNotes->setPlainText(QStringLiteral("Europe"));
    w->reportOk();
    QTRY_VERIFY(!w->picReport->isVisible());
    w->save();
    QVERIFY(!w->lblStatus->text().isEmpty());
    collect(&found, QStringLiteral("saved"), w, scale);

    QVERIFY2(none(found), "see the lines above");
}

void TestComposerTexts::captionsNeedNoSmallerFont_data()
{
    addLanguages();
}

void TestComposerTexts::captionsNeedNoSmallerFont()
{
    QFETCH(QString, language);
    // Null services will do here, because these prompts are built and measured but not shown or
    // used.
    const Services services{ nullptr, nullptr, nullptr };
    QHash<QString, qreal> window;
    QHash<QString, qreal> prompt;
    {
        // The English sizes are taken in a scope of their own, before the catalogues go in, and
        // the English windows are gone by the time the translated ones are built.
        ComposerFixture english;
        window = captionSizes(english.window.get());
        PasswordPrompt englishPrompt(services, QString());
        prompt = captionSizes(&englishPrompt);
    }
    const auto translations = install(language);
    ComposerFixture translated;
    // Without this check a catalogue that failed to load would leave the English captions in
    // place, and the comparison would pass without having tested a translation.
    QVERIFY(translated.window->picReport->lblTitleL->text() != QLatin1String("Test Title :"));
    PasswordPrompt translatedPrompt(services, QString());
    QVERIFY(translatedPrompt.lblEpaSS->text() != QLatin1String("Enter Password :"));
    const QStringList found
        = shrunkMore(window, translated.window.get()) + shrunkMore(prompt, &translatedPrompt);
    QVERIFY2(none(found), "see the lines above");
}

void TestComposerTexts::passwordPromptFits_data()
{
    addLanguagesAndScales();
}

void TestComposerTexts::passwordPromptFits()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    const auto translations = install(language);
    ScriptedMessageBoxService messages;
    const Services services{ &messages, nullptr, nullptr };
    PasswordPrompt prompt(services, QStringLiteral(":/artwork/composer-background.svg"));
    prompt.prepare(QStringLiteral("Rivers of Europe"),
                   MakeHeaderRecord(3, QString(), QStringLiteral("nile"), 30,
                                    QStringLiteral("Rivers of Europe")));
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    // The prompt is looked at in one state, so its misfits need no name of a state in front.
    const QStringList found = TextFit::misfits(&prompt, scale);
    QVERIFY2(none(found), "see the lines above");
}

void TestComposerTexts::interchangeDialogsFit_data()
{
    addLanguagesAndScales();
}

void TestComposerTexts::interchangeDialogsFit()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    const auto translations = install(language);
    QStringList found;
    // The dialogs are made after the catalogues are installed, and both live until the loop ends,
    // so each is hidden before the next is shown.
    for (const auto &dialog : { DialogInterchangeChooser::importDialog(nullptr),
                                DialogInterchangeChooser::exportDialog(nullptr) }) {
        // Qt's own dialog, which the test can measure, whatever the desktop would bring.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        collect(&found, dialog->windowTitle(), dialog.get(), scale);
        dialog->hide();
    }
    QVERIFY2(none(found), "see the lines above");
}

QTEST_MAIN(TestComposerTexts)
#include "tst_composertexts.moc"
