// The format Export writes for the name typed into its dialog and the file type chosen there.
#include "dialoginterchangechooser.h"

#include <QTest>

using Format = Interchange::Format;

class TestInterchangeChooser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a typed path with the dialog's filter. A known extension in the path decides
    // the format, and the filter counts only when the path has none or an unknown one.
    void targetFor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Format>("format");
        const QString qti = QStringLiteral("QTI 2.1 package (*.zip)");
        const QString aiken = QStringLiteral("Aiken (*.txt)");
        QTest::newRow("no extension takes the type's")
            << "/t/quiz" << aiken << "/t/quiz.txt" << Format::Aiken;
        QTest::newRow("the type's own extension")
            << "/t/quiz.zip" << qti << "/t/quiz.zip" << Format::Qti;
        // The typed extension wins over the filter: .gift gives Gift although the QTI filter is
        // set, and no .zip is appended.
        QTest::newRow(".gift typed while QTI is shown")
            << "/t/quiz.gift" << qti << "/t/quiz.gift" << Format::Gift;
        // The extension is matched without regard to case, yet the path keeps its capitals.
        QTest::newRow(".XML in capitals")
            << "/t/quiz.XML" << aiken << "/t/quiz.XML" << Format::MoodleXml;
        QTest::newRow(".txt typed while QTI is shown")
            << "/t/quiz.txt" << qti << "/t/quiz.txt" << Format::Aiken;
        // The unknown .v2 stays in the path and gets no .zip after it, while the format falls back
        // to the filter's Qti.
        QTest::newRow("another extension keeps the type")
            << "/t/quiz.v2" << qti << "/t/quiz.v2" << Format::Qti;
    }
    void targetFor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, path);
        QFETCH(Format, format);
        const InterchangeChooser::ExportTarget target
            = DialogInterchangeChooser::targetFor(typed, filter);
        QCOMPARE(target.path, path);
        QCOMPARE(target.format, format);
    }
};

// A core application without a GUI is enough, since targetFor is called on the class and no dialog
// is opened.
QTEST_GUILESS_MAIN(TestInterchangeChooser)
#include "tst_interchangechooser.moc"
