#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <memory>

// `quizzano print`: a test's question sheet or answer key as a PDF file. It lays pages out
// with Qt Gui, which the other commands never start.
namespace ToolCommands {

// The application object for these arguments (main's argv, the program name first): a
// QGuiApplication on the offscreen platform for print, whatever display there is or is not,
// and a QCoreApplication for every other command. argc must outlive the application.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv);

QString printUsage();

// arguments from the command's name on: "print", TEST.tst, OUT.pdf and the options.
int print(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace ToolCommands
