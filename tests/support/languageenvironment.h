#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment of a program started by a test in a desktop language: "C" for LANG=C
// alone, or a language code ("de", "fr") given as LANGUAGE. The rest of the test's
// environment is kept.
inline QProcessEnvironment languageEnvironment(const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    if (language == QLatin1String("C")) {
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    } else {
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    }
    return environment;
}
