/*
 * Declares the adapter that lets code written against TestChooser use a TestFileDialog without
 * depending on the dialog itself.
 */
#pragma once

#include "services.h"
#include "testchooser.h"

#include <QPointer>

class QWidget;
class TestFileDialog;

// The chooser the exam program uses: the shared test file dialog in its exam flavour.
class DialogTestChooser : public TestChooser
{
public:
    DialogTestChooser(const Services &services, const QString &backgroundPicture, QWidget *parent);
    ~DialogTestChooser() override;

    void setOpenHandler(std::function<void(const QString &path)> handler) override;
    void setExitHandler(std::function<void()> handler) override;
    void setCancelCaption(const QString &caption) override;
    void setFolder(const QString &folder) override;
    QString cancelCaption() const override;
    void showModal() override;
    void close() override;

private:
    // Becomes null by itself when the dialog is destroyed, which its parent widget may do before
    // this object goes.
    QPointer<TestFileDialog> m_dialog;
    std::function<void()> m_exitHandler;
};
