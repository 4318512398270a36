// Saving from the composer's window onto something that is not a regular file: the save
// fails with the composer's error message, which names the path and what stands there, the
// thing stays as it was, and the test stays unsaved in the window.
#include "composerfixture.h"
#include "finalreport.h"
#include "linebox.h"
#include "specialfiles.h"
#include "textbox.h"

#include <QDir>
#include <QTemporaryDir>

using Icon = MessageBoxService::Icon;

class TestComposerSaveTargets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void specialTargetIsNamedAndKept_data();
    void specialTargetIsNamedAndKept();
};

void TestComposerSaveTargets::specialTargetIsNamedAndKept_data()
{
    QTest::addColumn<Fixture::Special>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("named");
    QTest::newRow("named pipe") << Fixture::Special::NamedPipe << false << "a named pipe";
    QTest::newRow("link to a socket") << Fixture::Special::Socket << true << "a socket";
}

void TestComposerSaveTargets::specialTargetIsNamedAndKept()
{
    QFETCH(Fixture::Special, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, named);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString special = dir.filePath(QStringLiteral("special"));
    QString why;
    if (!Fixture::makeSpecial(kind, special, &why))
        QSKIP(qPrintable(why));
    // In the link row the chosen file is quiz.tst, a link leading to the socket named special; in
    // the pipe row both names are the same path.
    const QString target = throughLink ? dir.filePath(QStringLiteral("quiz.tst")) : special;
    if (throughLink)
        QVERIFY(QFile::link(special, target));

    ComposerFixture f(dir.path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("Capital of France?"));
    f.chooser.saveAsPath = target;
    // Ctrl+A is Save As: the chooser hands back target, and the report opens before anything is
    // written to it.
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());
    QTest::keyClicks(w->picReport->txtQTitle, QStringLiteral("Capitals"));
    // Both password boxes are filled alike, so that OK gets past the report's own checks and the
    // one message counted below comes from the save.
    QTest::keyClicks(w->picReport->txtPass[0], QStringLiteral("pw"));
    QTest::keyClicks(w->picReport->txtPass[1], QStringLiteral("pw"));
    QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);

    QCOMPARE(f.messages.messages().size(), 1);
    const auto message = f.messages.last();
    QCOMPARE(message.icon, Icon::Error);
    // The message has to name the path that was chosen, so in the link row it is quiz.tst that
    // must appear and not merely the socket behind it.
    QVERIFY2(message.text.contains(target), qPrintable(message.text));
    QVERIFY2(message.text.contains(named), qPrintable(message.text));
    QVERIFY(Fixture::isSpecial(kind, special));
    // A save that replaces the target by a new file would leave the socket whole and still destroy
    // the link, so the link is checked apart.
    if (throughLink)
        QVERIFY(QFileInfo(target).isSymLink());
    QVERIFY(w->isChanged());
    QCOMPARE(w->txtQuest->text(), QStringLiteral("Capital of France?"));
}

QTEST_MAIN(TestComposerSaveTargets)
#include "tst_composersavetargets.moc"
