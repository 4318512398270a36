// The exam's texts fit their fixed places in English, German and French, at 100 % and 200 %:
// the name prompt, a question, the last question with "End", the results page with its
// recording line, and the review with its marks, in a test of the most questions a test
// holds. The results page sizes its labels to their texts, so there the room is what lies
// up to the next control, the rules' end or the page's bottom.

#include "examfixtures.h"
#include "helppages.h"
#include "ruleline.h"
#include "testedlanguages.h"
#include "textfit.h"
#include "translations.h"
#include "windowchrome.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMenu>
#include <QRegularExpression>

namespace {

qreal textWidth(const QLabel *label, qreal scale)
{
    return QFontMetricsF(TextFit::scaled(label->font(), scale)).horizontalAdvance(label->text());
}

// A label sized to its text must end before right (in the window's pixels at 100 %).
void checkEndsBefore(QStringList *found, const QLabel *label, int right, qreal scale)
{
    const qreal needed = textWidth(label, scale);
    const qreal room = (right - label->x() - label->contentsMargins().left()) * scale;
    if (needed > room + 0.5)
        found->append(QStringLiteral("%1 \"%2\": needs %3, has %4 up to %5")
                          .arg(label->objectName(), label->text())
                          .arg(needed, 0, 'f', 1)
                          .arg(room, 0, 'f', 1)
                          .arg(right));
}

// The legend's marks stand in runs of blanks of its lines; each run must be there and hold
// its mark.
void checkGaps(QStringList *found, const QLabel *label, const QList<const QWidget *> &marks,
               qreal scale)
{
    static const QRegularExpression blanks(QStringLiteral(" {3,}"));
    QList<QRegularExpressionMatch> runs;
    for (auto it = blanks.globalMatch(label->text()); it.hasNext();)
        runs.append(it.next());
    if (runs.size() != marks.size()) {
        found->append(QStringLiteral("%1 \"%2\": %3 gaps for %4 marks")
                          .arg(label->objectName(), label->text())
                          .arg(runs.size())
                          .arg(marks.size()));
        return;
    }
    const QFontMetricsF metrics(TextFit::scaled(label->font(), scale));
    for (int i = 0; i < runs.size(); ++i) {
        const qreal gap = metrics.horizontalAdvance(runs.at(i).captured());
        if (gap < marks.at(i)->width() * scale)
            found->append(QStringLiteral("%1: gap %2 is %3 wide for a mark of %4")
                              .arg(label->objectName())
                              .arg(i)
                              .arg(gap, 0, 'f', 1)
                              .arg(marks.at(i)->width() * scale));
    }
}

// The page sizes its labels (plbl...) to their texts as it lays them out, at any scale: their
// room is up to what follows them. Its button and its click areas have rooms of their own.
QStringList resultsPageMisfits(const ResultsPanel *page, qreal scale)
{
    QStringList found;
    for (const QString &misfit : TextFit::misfits(page, scale)) {
        if (!misfit.startsWith(QLatin1String("plbl")))
            found.append(misfit);
    }
    // The greeting and its lead-in stand before the name and the title.
    checkEndsBefore(&found, page->plblHey, page->plblUName->x(), scale);
    checkEndsBefore(&found, page->plblText1, page->plblTsTitle->x(), scale);
    // The heading stands between the double rules.
    const auto *rightRule = page->findChild<const RuleLine *>(QStringLiteral("pLine3"));
    const auto *lowRule = page->findChild<const RuleLine *>(QStringLiteral("pLine5"));
    checkEndsBefore(&found, page->plblTBar, rightRule->x(), scale);
    checkEndsBefore(&found, page->plblShadow, rightRule->x(), scale);
    // The figures' captions before their values, and everything before the rules' end.
    const QList<std::pair<const QLabel *, const QLabel *>> figures{
        { page->plblTnum, page->plblQNumb },    { page->plblTGP, page->plblMaxP },
        { page->plblTSco, page->plblScores },   { page->plblCalc, page->plblPercent },
        { page->plblCorrect, page->plblCorrA }, { page->plblInC, page->plblInCorrA },
    };
    for (const auto &[caption, value] : figures)
        checkEndsBefore(&found, caption, value->x(), scale);
    const int rulesEnd = lowRule->geometry().right() + 1;
    for (const QLabel *line :
         { page->plblText2, page->plblNote, page->plblLegend, page->plblLegend2 })
        checkEndsBefore(&found, line, rulesEnd, scale);
    // The wrapped line keeps within the page.
    const QLabel *wrapped = page->plblLegend3;
    const QRectF lines = QFontMetricsF(TextFit::scaled(wrapped->font(), scale))
                             .boundingRect(QRectF(0, 0, wrapped->width() * scale, 1e6),
                                           Qt::TextWordWrap, wrapped->text());
    const qreal below = (page->height() - wrapped->y()) * scale;
    if (lines.height() > below + 0.5)
        found.append(QStringLiteral("plblLegend3: %1 high, %2 left on the page")
                         .arg(lines.height(), 0, 'f', 1)
                         .arg(below, 0, 'f', 1));
    checkGaps(&found, page->plblLegend2, { page->pImgV1, page->pImgW }, scale);
    checkGaps(&found, page->plblLegend3, { page->pImgV2 }, scale);
    return found;
}

// 253 questions, each with five answers.
QVector<TestRecord> fullTest()
{
    QVector<TestRecord> questions;
    for (int q = 1; q <= TestFormat::MaxQuestions; ++q) {
        questions.append(Fixture::question(
            q, QStringLiteral("Which of these are rivers? (%1)").arg(q),
            { Fixture::Answer({ "Rhine", 10 }), Fixture::Answer({ "Alps", -10 }),
              Fixture::Answer({ "Danube", 5 }), Fixture::Answer({ "Black Forest", 0 }),
              Fixture::Answer({ "Loire", -5 }) }));
    }
    return questions;
}

} // namespace

class TestExamTextFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namePrompt_data() { languagesAndScales(); }
    void namePrompt();
    void examWindow_data();
    void examWindow();
    void printMenuLetters_data();
    void printMenuLetters();
    void helpPage_data();
    void helpPage();

private:
    void languagesAndScales();
    QTemporaryDir m_dir;
    QString m_test;
};

void TestExamTextFit::initTestCase()
{
    // The face the windows are laid out for, as the programs take it.
    WindowChrome::provideTahoma();
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath("tests")));
    m_test = Fixture::writeTest(m_dir.filePath("tests/rivers.tst"),
                                QStringLiteral("Rivers and mountains of Europe"), fullTest());
    QVERIFY(QDir().mkpath(m_dir.filePath("program")));
}

void TestExamTextFit::languagesAndScales()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    for (const QString &language : testedLanguages()) {
        for (const qreal scale : { 1.0, 2.0 })
            QTest::addRow("%s at %d %%", qPrintable(language), int(scale * 100))
                << language << scale;
    }
}

#define INSTALL_LANGUAGE()                                                                         \
    QFETCH(QString, language);                                                                     \
    const Translations texts(language, { QStringLiteral("shared"), QStringLiteral("exam") });      \
    QVERIFY2(!texts.missing().contains(QStringLiteral("exam")), "the exam's catalogue")

#define CHECK_FITS(what, misfits)                                                                  \
    do {                                                                                           \
        const QStringList found = (misfits);                                                       \
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral(what ":\n") + found.join('\n')));      \
    } while (false)

void TestExamTextFit::namePrompt()
{
    INSTALL_LANGUAGE();
    QFETCH(qreal, scale);
    NamePrompt prompt(QStringLiteral(":/artwork/exam-background.svg"));
    prompt.show();
    if (language != QLatin1String("en"))
        QVERIFY(prompt.lblUname->text() != QLatin1String("User name :"));
    CHECK_FITS("the name prompt", TextFit::misfits(&prompt, scale));
}

void TestExamTextFit::examWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("recorded");
    for (const QString &language : testedLanguages()) {
        for (const qreal scale : { 1.0, 2.0 }) {
            for (const bool recorded : { true, false })
                QTest::addRow("%s at %d %%, %s", qPrintable(language), int(scale * 100),
                              recorded ? "recorded" : "not recorded")
                    << language << scale << recorded;
        }
    }
}

void TestExamTextFit::examWindow()
{
    INSTALL_LANGUAGE();
    QFETCH(qreal, scale);
    QFETCH(bool, recorded);
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    const Services services{ &messages, &processes, &help };
    // A results file deep in folders of long names, so that its line must be cut; where it is
    // not recorded, its folder is missing and the message is cancelled.
    QString folder
        = m_dir.filePath(QStringLiteral("results-%1-%2-%3").arg(language).arg(scale).arg(recorded));
    for (int i = 0; i < 6; ++i)
        folder += QStringLiteral("/a-folder-with-a-rather-long-name-%1").arg(i);
    if (recorded)
        QVERIFY(QDir().mkpath(folder));
    const QString results = folder + QStringLiteral("/class.csv");
    ExamWindow window(services,
                      ExamWindow::StartUpArguments{ m_dir.filePath("program"), m_test, results },
                      [](ExamWindow *) { return std::make_unique<Fixture::ScriptedChooser>(); });
    Fixture::PromptLog log;
    Fixture::answerPrompt(&log, QStringLiteral("Wolfgang Amadeu"));
    QVERIFY(window.startUp());
    QCOMPARE(window.lblQuNum->text(), QStringLiteral("1"));
    CHECK_FITS("the first question", TextFit::misfits(&window, scale));

    for (int q = 1; q < TestFormat::MaxQuestions; ++q)
        window.next();
    QCOMPARE(window.lblQuNum->text(), QStringLiteral("253"));
    QVERIFY(window.lblEndR->isVisibleTo(&window));
    for (int row : { 0, 1, 4 })
        window.toggleRow(row);
    CHECK_FITS("the last question with its end marker", TextFit::misfits(&window, scale));

    window.next();
    const ResultsPanel *page = window.resultsPanel();
    QVERIFY(page->isVisibleTo(&window));
    CHECK_FITS("the results page", resultsPageMisfits(page, scale));
    QCOMPARE(messages.messages().size(), recorded ? 0 : 1);
    // The recording line is cut in its middle: its words before and after the path stay.
    const ElidedLabel *recordingLine = page->plblRecorded;
    QVERIFY(recordingLine->isVisibleTo(&window));
    const QString line = recordingLine->text();
    QVERIFY2(line.contains(QDir::toNativeSeparators(results)), qPrintable(line));
    const QString shown = recordingLine->shownText();
    const QString before = line.left(line.indexOf(QDir::toNativeSeparators(results)));
    QVERIFY2(shown.startsWith(before), qPrintable(shown));
    QVERIFY2(shown.endsWith(line.right(8)), qPrintable(shown));
    QVERIFY2(QFontMetricsF(recordingLine->font()).horizontalAdvance(shown)
                 <= recordingLine->contentsRect().width() + 0.5,
             qPrintable(shown));

    // The review of the last question, with its ticks, crosses and points.
    window.back();
    QVERIFY(!page->isVisibleTo(&window));
    QCOMPARE(window.lblQuNum->text(), QStringLiteral("253"));
    QVERIFY(window.lblPoint[1]->isVisibleTo(&window));
    QVERIFY(window.imgWrong[1]->isVisibleTo(&window));
    CHECK_FITS("the review", TextFit::misfits(&window, scale));
    // What a screen reader says there comes from the attempt, in the same language.
    const QHash<QString, QStringList> spoken{
        { "en", { "Question 253 of 253: ", "chosen, wrong answer, -10 points" } },
        { "de", { "Frage 253 von 253: ", "gewählt, falsche Antwort, -10 Punkte" } },
        { "fr", { "Question 253 sur 253\u00a0: ", "choisie, réponse fausse, -10 points" } },
    };
    QVERIFY2(window.lblQuestion->accessibleName().startsWith(spoken[language].at(0)),
             qPrintable(window.lblQuestion->accessibleName()));
    QAccessibleInterface *letter = QAccessible::queryAccessibleInterface(window.lblLetter[1]);
    QVERIFY(letter);
    QCOMPARE(letter->text(QAccessible::Description), spoken[language].at(1));
}

void TestExamTextFit::printMenuLetters_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : testedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The print menu's entries keep one letter each, and no two share one.
void TestExamTextFit::printMenuLetters()
{
    INSTALL_LANGUAGE();
    const ResultsPanel page(QStringLiteral(":/artwork/exam-background.svg"), nullptr);
    QSet<QChar> letters;
    const QList<QAction *> entries = page.pMnuPrint->actions();
    QCOMPARE(entries.size(), 2);
    for (const QAction *entry : entries) {
        static const QRegularExpression accelerator(QStringLiteral("&([^&])"));
        const QRegularExpressionMatch letter = accelerator.match(entry->text());
        QVERIFY2(letter.hasMatch(), qPrintable(entry->text()));
        QVERIFY2(!letters.contains(letter.captured(1).at(0).toLower()), qPrintable(entry->text()));
        letters.insert(letter.captured(1).at(0).toLower());
    }
}

void TestExamTextFit::helpPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de"
                        << "Einen Test ablegen mit Quizzano Exam";
    QTest::newRow("fr") << "fr"
                        << "Passer un test avec Quizzano Exam";
}

// The help page as the help window shows it in another language: no sentence of it is left
// in English.
void TestExamTextFit::helpPage()
{
    INSTALL_LANGUAGE();
    QFETCH(QString, title);
    QFile file(QStringLiteral(":/help/exam.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const QString shown = HelpPages::translated(page, QStringLiteral("exam.html"));
    QVERIFY2(shown.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")),
             qPrintable(shown.left(200)));
    for (const QString &block : HelpPages::texts(page)) {
        if (block.contains(QLatin1Char(' ')) && block.size() > 12)
            QVERIFY2(!HelpPages::texts(shown).contains(block), qPrintable(block));
    }
}

QTEST_MAIN(TestExamTextFit)
#include "tst_examtextfit.moc"
