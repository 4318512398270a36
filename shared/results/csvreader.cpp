/*
 * Splits CSV bytes into records of UTF-8 text and lists the lines that cannot be read, going on
 * after each of them. run() calls parseRecord() until the data ends; the two share the position,
 * the line count and m_cutShort, which tells that the data ended before the record did. Where the
 * caller allows for a cut end, an unfinished last record is reported through unfinishedLine
 * instead of as a problem, and what was gathered since its first line is taken back.
 */
#include "csvreader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>

namespace {

// run() compares an error with this pointer, not with its words, so parseRecord() must hand out
// this very constant.
const char *const NeverClosed = QT_TRANSLATE_NOOP("ResultsCsv", "a quoted field is never closed");

class Parser
{
public:
    Parser(const QByteArray &data, Csv::End end, const Csv::IsRecord &isRecord)
        : m_data(data.constData()), m_size(data.size()), m_end(end), m_isRecord(isRecord)
    {
        // Skips a UTF-8 byte order mark. Left in place, it would make a quote after it count as
        // one inside an unquoted field.
        if (m_size >= 3 && m_data[0] == '\xEF' && m_data[1] == '\xBB' && m_data[2] == '\xBF')
            m_pos = 3;
    }

    Csv::Contents run()
    {
        Csv::Contents contents;
        const bool mayBeCutShort = m_end == Csv::End::MayBeCutShort;
        // A record that the end of the data cuts short on a later line than its first is
        // either the row being written, one of its fields holding a line break, or a row torn
        // long ago whose open quote took in the lines after it. Those lines are read again as
        // records: a whole record among them shows that the first was damage.
        struct Doubtful
        {
            // The line where the doubtful record starts, and how many records and problems there
            // were before it, so that holdBack() can return to that state.
            int line;
            qsizetype records;
            qsizetype problems;
        };
        std::optional<Doubtful> doubtful;
        // Drops all that was added since the doubtful record and reports that record's line;
        // without one, the given line is reported and nothing is dropped.
        const auto holdBack = [&](int line) {
            if (doubtful) {
                contents.records.resize(doubtful->records);
                contents.problems.resize(doubtful->problems);
                line = doubtful->line;
            }
            contents.unfinishedLine = line;
        };
        while (m_pos < m_size) {
            const qsizetype start = m_pos;
            const int startLine = m_line;
            Csv::Record record;
            record.line = startLine;
            const char *error = nullptr;
            m_cutShort = false;
            const bool parsed = parseRecord(&record.fields, &error);
            if (mayBeCutShort && m_cutShort) {
                // A record cut short on its first line is simply the unfinished one. If an earlier
                // record is in doubt, no whole record has come since, so the unfinished part
                // begins there.
                if (doubtful || m_line == startLine) {
                    holdBack(startLine);
                    return contents;
                }
                doubtful = Doubtful{ startLine, contents.records.size(), contents.problems.size() };
                error = NeverClosed;
            } else if (parsed) {
                if (doubtful && (m_isRecord ? m_isRecord(record.fields) : !isBlank(record.fields)))
                    doubtful.reset();
                contents.records.append(std::move(record));
                continue;
            } else if (mayBeCutShort && error == NeverClosed && !doubtful) {
                doubtful = Doubtful{ startLine, contents.records.size(), contents.problems.size() };
            }
            contents.problems.append(Csv::problemAt(startLine, error));
            // Go on with the line after the record's first one: a record that runs over
            // several lines to its error may have taken in whole records.
            if (m_line != startLine || m_pos >= m_size) {
                m_pos = start;
                m_line = startLine;
            }
            skipLine();
        }
        // The data ended with the doubt still open, so the doubtful record counts as unfinished.
        if (doubtful)
            holdBack(doubtful->line);
        return contents;
    }

private:
    // One record from m_pos; m_pos then stands after its line end.
    bool parseRecord(QStringList *fields, const char **error)
    {
        m_field.clear();
        for (;;) {
            bool quoted = false;
            m_field.clear();
            // A quote opens a quoted field only as the field's first byte.
            if (m_pos < m_size && m_data[m_pos] == '"') {
                quoted = true;
                ++m_pos;
                for (;;) {
                    const char *quote = static_cast<const char *>(
                        memchr(m_data + m_pos, '"', size_t(m_size - m_pos)));
                    if (!quote) {
                        // A quoted field may hold line breaks, which still count towards the line
                        // numbers.
                        countLines(m_pos, m_size);
                        m_pos = m_size;
                        *error = NeverClosed;
                        return false;
                    }
                    const qsizetype at = quote - m_data;
                    countLines(m_pos, at);
                    m_field.append(m_data + m_pos, at - m_pos);
                    m_pos = at + 1;
                    // Two quotes in a row stand for one: "a""b" gives a"b. A single one closes the
                    // field.
                    if (m_pos < m_size && m_data[m_pos] == '"') {
                        m_field.append('"');
                        ++m_pos;
                        continue;
                    }
                    break;
                }
            } else {
                const qsizetype begin = m_pos;
                while (m_pos < m_size) {
                    const char c = m_data[m_pos];
                    if (c == ',' || c == '\n' || c == '\r')
                        break;
                    if (c == '"') {
                        *error = QT_TRANSLATE_NOOP("ResultsCsv",
                                                   "a quote inside a field that is not quoted");
                        return false;
                    }
                    ++m_pos;
                }
                // A view into the caller's data, not a copy; it is valid as long as that data is.
                m_field = QByteArray::fromRawData(m_data + begin, m_pos - begin);
            }
            QString text;
            // A closing quote proves a field complete, so only an unquoted one can have lost the
            // end of its last character.
            if (!decode(&text)) {
                // The end of the data may cut a character of a field in two.
                m_cutShort = !quoted && m_pos >= m_size && endsInPartOfACharacter();
                *error = QT_TRANSLATE_NOOP("ResultsCsv", "a field that is not UTF-8 text");
                return false;
            }
            fields->append(text);
            // The last record may lack its line end. It is still returned as parsed, and run()
            // decides by m_cutShort whether to keep it.
            if (m_pos >= m_size) {
                m_cutShort = true;
                return true;
            }
            const char c = m_data[m_pos];
            if (c == ',') {
                ++m_pos;
                if (m_pos >= m_size) {
                    fields->append(QString());
                    m_cutShort = true;
                }
                continue;
            }
            if (c == '\n') {
                ++m_pos;
                ++m_line;
                return true;
            }
            if (c == '\r' && m_pos + 1 < m_size && m_data[m_pos + 1] == '\n') {
                m_pos += 2;
                ++m_line;
                return true;
            }
            // A carriage return as the very last byte may be the first half of a line end still
            // being written.
            m_cutShort = c == '\r' && m_pos + 1 == m_size;
            *error = quoted
                ? QT_TRANSLATE_NOOP("ResultsCsv", "text after the closing quote of a field")
                : QT_TRANSLATE_NOOP("ResultsCsv", "a carriage return without a line feed");
            return false;
        }
    }

    bool decode(QString *text)
    {
        bool ascii = true;
        for (const char c : std::as_const(m_field)) {
            if (uchar(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        // ASCII bytes are the same in Latin-1 and UTF-8, so the decoder is needed just for the
        // other fields.
        if (ascii) {
            *text = QString::fromLatin1(m_field);
            return true;
        }
        // Stateless makes a character cut off at the end an error, where the decoder would
        // otherwise wait for more bytes.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        *text = decoder.decode(m_field);
        return !decoder.hasError();
    }

    // Whether the field is UTF-8 but for its last character, of which only the first bytes are
    // there.
    bool endsInPartOfACharacter() const
    {
        qsizetype end = m_field.size();
        int continuation = 0;
        while (end > 0 && continuation < 3 && (uchar(m_field.at(end - 1)) & 0xC0) == 0x80) {
            --end;
            ++continuation;
        }
        if (end == 0)
            return false;
        const uchar lead = uchar(m_field.at(end - 1));
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 1 || continuation >= length - 1)
            return false;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Turning the result into a QString is what runs the decoder; hasError() has nothing to
        // report before that.
        const QString before = decoder.decode(QByteArrayView(m_field).first(end - 1));
        Q_UNUSED(before);
        return !decoder.hasError();
    }

    // An empty line parses as one empty field. This test serves when the caller gives no isRecord.
    static bool isBlank(const QStringList &fields)
    {
        return fields.size() == 1 && fields.first().isEmpty();
    }

    void countLines(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            if (m_data[i] == '\n')
                ++m_line;
        }
    }

    // Goes by line feeds alone, even inside quotes, so reading resumes at the next physical line.
    void skipLine()
    {
        while (m_pos < m_size && m_data[m_pos] != '\n')
            ++m_pos;
        if (m_pos < m_size) {
            ++m_pos;
            ++m_line;
        }
    }

    const char *m_data;
    qsizetype m_size;
    Csv::End m_end;
    // Held by reference, like the data, so both must outlive the parser; read() uses it up within
    // one statement.
    const Csv::IsRecord &m_isRecord;
    qsizetype m_pos = 0;
    bool m_cutShort = false; // the end of the data came before the record's line end
    // The line on which m_pos stands, from 1; run() sets both back together when it rereads.
    int m_line = 1;
    QByteArray m_field;
};

} // namespace

namespace Csv {

Contents read(const QByteArray &data, End end, const IsRecord &isRecord)
{
    return Parser(data, end, isRecord).run();
}

// Keeps the words twice, in the source language and translated, with fill applied to both; an
// empty fill leaves them as they are.
Problem problemAt(int line, const char *text, const std::function<QString(const QString &)> &fill)
{
    const auto filled = [&fill](const QString &words) { return fill ? fill(words) : words; };
    return { line, filled(QString::fromLatin1(text)),
             filled(QCoreApplication::translate("ResultsCsv", text)) };
}

} // namespace Csv
