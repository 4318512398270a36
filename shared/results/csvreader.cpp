#include "csvreader.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

class Parser
{
public:
    explicit Parser(const QByteArray &data) : m_data(data.constData()), m_size(data.size())
    {
        if (m_size >= 3 && m_data[0] == '\xEF' && m_data[1] == '\xBB' && m_data[2] == '\xBF')
            m_pos = 3;
    }

    Csv::Contents run()
    {
        Csv::Contents contents;
        while (m_pos < m_size) {
            const qsizetype start = m_pos;
            const int startLine = m_line;
            Csv::Record record;
            record.line = startLine;
            const char *error = nullptr;
            if (parseRecord(&record.fields, &error)) {
                contents.records.append(std::move(record));
                continue;
            }
            contents.problems.append(Csv::problemAt(startLine, error));
            // Go on with the line after the error, or, when the error runs to the end of the
            // data (an open quote), with the line after the record's first one.
            if (m_pos >= m_size) {
                m_pos = start;
                m_line = startLine;
            }
            skipLine();
        }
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
            if (m_pos < m_size && m_data[m_pos] == '"') {
                quoted = true;
                ++m_pos;
                for (;;) {
                    const char *quote = static_cast<const char *>(
                        memchr(m_data + m_pos, '"', size_t(m_size - m_pos)));
                    if (!quote) {
                        countLines(m_pos, m_size);
                        m_pos = m_size;
                        *error = QT_TRANSLATE_NOOP("ResultsCsv", "a quoted field is never closed");
                        return false;
                    }
                    const qsizetype at = quote - m_data;
                    countLines(m_pos, at);
                    m_field.append(m_data + m_pos, at - m_pos);
                    m_pos = at + 1;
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
                m_field = QByteArray::fromRawData(m_data + begin, m_pos - begin);
            }
            QString text;
            if (!decode(&text)) {
                *error = QT_TRANSLATE_NOOP("ResultsCsv", "a field that is not UTF-8 text");
                return false;
            }
            fields->append(text);
            if (m_pos >= m_size)
                return true;
            const char c = m_data[m_pos];
            if (c == ',') {
                ++m_pos;
                if (m_pos >= m_size)
                    fields->append(QString());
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
        if (ascii) {
            *text = QString::fromLatin1(m_field);
            return true;
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        *text = decoder.decode(m_field);
        return !decoder.hasError();
    }

    void countLines(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            if (m_data[i] == '\n')
                ++m_line;
        }
    }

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
    qsizetype m_pos = 0;
    int m_line = 1;
    QByteArray m_field;
};

} // namespace

namespace Csv {

Contents read(const QByteArray &data)
{
    return Parser(data).run();
}

Problem problemAt(int line, const char *text, const std::function<QString(const QString &)> &fill)
{
    const auto filled = [&fill](const QString &words) { return fill ? fill(words) : words; };
    return { line, filled(QString::fromLatin1(text)),
             filled(QCoreApplication::translate("ResultsCsv", text)) };
}

} // namespace Csv
