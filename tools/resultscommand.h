#pragma once

#include <QStringList>
#include <QTextStream>

// `quizzano results`: creates the results file beside a test, and reports on one.
namespace ResultsCommand {

QString usage();

// arguments after "results".
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace ResultsCommand
