#pragma once

// The windows' printing, caught before any dialog: what was sent where, with the sheet.
#include "sheetoutput.h"

#include <QList>
#include <QString>

struct SentSheet
{
    QString how; // "print", "preview" or "pdf"
    Print::Sheet sheet;
};

class RecordingOutput : public SheetOutput
{
public:
    explicit RecordingOutput(QList<SentSheet> *sent) : m_sent(sent) { }
    void print(QWidget *, const Print::Sheet &sheet) override
    {
        m_sent->append({ QStringLiteral("print"), sheet });
    }
    void preview(QWidget *, const Print::Sheet &sheet) override
    {
        m_sent->append({ QStringLiteral("preview"), sheet });
    }
    void saveAsPdf(QWidget *, const Print::Sheet &sheet) override
    {
        m_sent->append({ QStringLiteral("pdf"), sheet });
    }

private:
    QList<SentSheet> *m_sent;
};
