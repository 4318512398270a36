#pragma once

// Reading back what the registrar wrote: whole files and the Exec line of a desktop entry.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray execLine(const QString &entryPath)
{
    const QList<QByteArray> lines = readAll(entryPath).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Exec="))
            return line;
    }
    return QByteArray();
}
