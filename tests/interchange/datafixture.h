#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// A teacher's file under tests/interchange/data/, each written for these tests.
inline QByteArray fixture(const char *name)
{
    QFile file(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
               + QStringLiteral("/tests/interchange/data/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}
