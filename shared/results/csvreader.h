#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A reader of CSV as RFC 4180 describes it: records end in CR LF (a lone LF is taken too),
// fields are separated by commas and may be quoted, with a doubled quote inside a quoted field
// standing for one. Texts are UTF-8; a byte-order mark at the start is skipped.
//
// A record that breaks the rules (a quote inside an unquoted field, text after a closing
// quote, a quote never closed, bytes that are not UTF-8) is named by the line it starts on
// and left out; reading goes on with the next line, so one damaged record never hides the
// ones after it.
//
// Data read while another program may still be appending to it can end inside the record that
// is being written (End::MayBeCutShort): that record is held back as unfinished, neither a
// record nor a problem, so that a row half written is never taken for damage.
namespace Csv {

struct Record
{
    int line = 0; // the line the record starts on, from 1
    QStringList fields;
};

struct Problem
{
    int line = 0;
    QString reason; // in English, as --json and --csv give it to scripts
    QString shownReason; // the same in the language of the programs' texts
};

// A reason both ways: text is marked with QT_TRANSLATE_NOOP("ResultsCsv", ...), and fill
// puts the details into either form (its %1, %2, ...).
Problem problemAt(int line, const char *text,
                  const std::function<QString(const QString &)> &fill = nullptr);

struct Contents
{
    QVector<Record> records;
    QVector<Problem> problems;
    // With End::MayBeCutShort, the line the last record starts on when the data ends inside
    // it; 0 when the data ends with a whole record.
    int unfinishedLine = 0;
};

enum class End {
    Complete, // the data is all there: a record the end cuts short is damage
    MayBeCutShort, // an append may be under way: a record the end cuts short is unfinished
};

// With End::MayBeCutShort, whether a whole record is of the kind the data holds (a row of the
// file, not a line of text from inside a quoted field). When a record that the end cuts short
// began on an earlier line, its later lines are read again on their own: such a record among
// them shows that the first was damage, not the record being written. Without isRecord any
// record but an empty line does, and so may a line of a field that holds two line breaks.
using IsRecord = std::function<bool(const QStringList &fields)>;

Contents read(const QByteArray &data, End end = End::Complete, const IsRecord &isRecord = {});

} // namespace Csv
