#pragma once

// A composer window with scripted services, and the steps an author takes in it to write a
// versioned test and save it: the question page filled box by box, Next and Back, Save As with
// the final report, then Save. Used in the tests' own process and by the helper program that
// saves in a process of its own.

#include "composerwindow.h"
#include "finalreport.h"
#include "helpservice.h"
#include "linebox.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "testservices.h"
#include "testfilechooser.h"
#include "textbox.h"
#include "versionedtest.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

// Save As's dialog answered with a fixed path (empty: cancelled).
class FixedPathChooser : public TestFileChooser
{
public:
    void chooseToOpen(QWidget *, const PathHandler &open) override
    {
        if (!path.isEmpty())
            open(path);
    }
    void chooseToSaveAs(QWidget *, const PathHandler &accepted) override
    {
        if (!path.isEmpty())
            accepted(path);
    }

    QString path;
};

struct ComposerDriver
{
    explicit ComposerDriver(const QString &programFolder)
        : window(std::make_unique<ComposerWindow>(Services{ &messages, &processes, &help },
                                                  &chooser, programFolder, QString()))
    { }

    // The question on display as the author types it: each box, then each points editor.
    void fillPage(int v, int q)
    {
        ComposerWindow *w = window.get();
        w->txtQuest->setText(Versioned::question(v, q));
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            const bool used = Versioned::hasAnswer(q, i);
            w->txtAnswer[i]->setText(used ? Versioned::answer(v, q, i) : QString());
            // As the points editor does when it opens: it starts from the label's caption,
            // and what is typed then replaces that.
            w->txtEdit[i]->setText(w->lblPoints[i]->text());
            w->txtEdit[i]->setText(used ? QString::number(Versioned::points(v, q, i))
                                        : QStringLiteral("0"));
        }
    }

    // Every question of version v, from question 1 on, Next creating the ones not there yet.
    void writeVersion(int v, int count)
    {
        ComposerWindow *w = window.get();
        while (w->editor().displayed() > 1)
            w->back();
        for (int q = 1; q <= count; ++q) {
            fillPage(v, q);
            if (q < count)
                w->next();
        }
        FinalReport *report = w->picReport;
        report->txtQTitle->setText(Versioned::title(v));
        report->txtNotes->setText(Versioned::notes(v));
        report->txtPass[0]->setText(QLatin1String(Versioned::Password));
        report->txtPass[1]->setText(QLatin1String(Versioned::Password));
    }

    // Save As to path and OK on the final report. The report stays open when the write failed.
    void saveAs(const QString &path)
    {
        chooser.path = path;
        window->saveAs();
        if (window->picReport->isVisible())
            window->reportOk();
    }

    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    FixedPathChooser chooser;
    std::unique_ptr<ComposerWindow> window;
};
