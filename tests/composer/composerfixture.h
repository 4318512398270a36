#pragma once

#include "composerwindow.h"
#include "dialogtestfilechooser.h"
#include "helpservice.h"
#include "interchangechooser.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "testfilechooser.h"
#include "testservices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Answers the composer's Open and Save As the way the test file dialog would: Open's OK runs
// the handler on openPath, Save As's OK hands over saveAsPath; an empty path is a Cancel.
class ScriptedChooser : public TestFileChooser
{
public:
    void chooseToOpen(QWidget *, const PathHandler &open) override
    {
        calls.append(QStringLiteral("open"));
        if (!openPath.isEmpty())
            open(openPath);
    }
    void chooseToSaveAs(QWidget *, const PathHandler &accepted) override
    {
        calls.append(QStringLiteral("saveas"));
        if (!saveAsPath.isEmpty())
            accepted(saveAsPath);
    }

    QStringList calls;
    QString openPath;
    QString saveAsPath;
};

// Answers Import and Export as the file dialogs would: the paths set here, or Cancel when
// they are empty.
class ScriptedInterchangeChooser : public InterchangeChooser
{
public:
    std::optional<QString> chooseImport(QWidget *) override
    {
        calls.append(QStringLiteral("import"));
        if (importPath.isEmpty())
            return std::nullopt;
        return importPath;
    }
    std::optional<ExportTarget> chooseExport(QWidget *) override
    {
        calls.append(QStringLiteral("export"));
        if (exportTarget.path.isEmpty())
            return std::nullopt;
        return exportTarget;
    }

    QStringList calls;
    QString importPath;
    ExportTarget exportTarget;
};

// Drives the points editor of row like an author: a click on its label, then the keys.
// The popup menu as it shows: each entry's caption with its shortcut beside it ("-" for a
// line), and the entries' object names in *names.
inline QStringList menuEntries(QMenu *menu, QStringList *names)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + QLatin1Char('\t')
                          + action->shortcut().toString(QKeySequence::NativeText));
        *names << action->objectName();
    }
    return texts;
}

inline void typePoints(ComposerWindow *w, int row, const QString &points)
{
    QTest::mouseClick(w->lblPoints[row], Qt::LeftButton);
    QTest::keyClicks(w->txtEdit[row], points);
}

// A composer window with recording services.
struct ComposerFixture
{
    enum class Chooser { Scripted, TestFileDialog };

    explicit ComposerFixture(const QString &programFolder = QDir::tempPath(),
                             const QString &commandLine = QString(),
                             Chooser kind = Chooser::Scripted)
    {
        const Services services{ &messages, &processes, &help };
        TestFileChooser *used = &chooser;
        if (kind == Chooser::TestFileDialog) {
            dialogChooser = std::make_unique<DialogTestFileChooser>(services);
            used = dialogChooser.get();
        }
        window = std::make_unique<ComposerWindow>(services, used, programFolder, commandLine);
        window->setInterchangeChooser(&interchange);
    }

    // Shows the window and makes it the active one, so that keys reach it.
    bool show()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    template<typename T>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    ScriptedChooser chooser;
    ScriptedInterchangeChooser interchange;
    std::unique_ptr<DialogTestFileChooser> dialogChooser;
    std::unique_ptr<ComposerWindow> window;
};
