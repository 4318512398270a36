#pragma once

// A PDF read back as a person's tools read it: the text of its pages through pdftotext,
// its page count and paper through pdfinfo, its fonts through pdffonts (poppler-utils).
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

namespace PdfText {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s %s failed: %s %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 qPrintable(process.errorString()), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text in the order it is drawn; page 0 means every page.
inline QString text(const QString &pdf, int page = 0)
{
    QStringList arguments{ QStringLiteral("-raw"), QStringLiteral("-enc"),
                           QStringLiteral("UTF-8") };
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

// Without any white space: lines broken inside a long word then compare as one.
inline QString squeezed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

inline QString info(const QString &pdf, const QString &field)
{
    const QString all = run(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(all).captured(1).trimmed();
}

inline int pageCount(const QString &pdf)
{
    return info(pdf, QStringLiteral("Pages")).toInt();
}

// Where the first text of expected that cannot be found, in this order, is; empty when every
// one follows the one before it.
inline QString missingInOrder(const QString &haystack, const QStringList &expected)
{
    const QString squeezedHaystack = squeezed(haystack);
    qsizetype from = 0;
    for (const QString &item : expected) {
        const QString needle = squeezed(item);
        const qsizetype at = squeezedHaystack.indexOf(needle, from);
        if (at < 0)
            return QStringLiteral("\"%1\" does not follow \"%2\"")
                .arg(item, squeezedHaystack.mid(qMax<qsizetype>(0, from - 60), 60));
        from = at + needle.size();
    }
    return QString();
}

// Where pdftotext finds each word, in points from the page's top left corner.
struct Word
{
    QString text;
    QRectF box;
};
struct Page
{
    QSizeF size;
    QVector<Word> words; // in the order they are drawn
};

inline QVector<Page> words(const QString &pdf)
{
    const QString html
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" "
                       "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QVector<Page> pages;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(1).isEmpty()) {
            pages.append(Page{ QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {} });
        } else if (!pages.isEmpty()) {
            pages.last().words.append(
                Word{ m.captured(7),
                      QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                             QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())) });
        }
    }
    return pages;
}

// Empty when every word of every page lies at least edgeMm inside the paper's edges (what
// printers can print) and above the footer line, which is drawn last; otherwise the first
// word that does not.
inline QString clearOfEdgesAndFooter(const QString &pdf, qreal edgeMm)
{
    const qreal edge = edgeMm / 25.4 * 72;
    const QVector<Page> pages = words(pdf);
    for (int p = 0; p < pages.size(); ++p) {
        const Page &page = pages.at(p);
        if (page.words.isEmpty())
            return QStringLiteral("page %1 is empty").arg(p + 1);
        const QRectF printable
            = QRectF(QPointF(0, 0), page.size).adjusted(edge, edge, -edge, -edge);
        const qreal footerTop = page.words.last().box.top();
        for (const Word &word : page.words) {
            const bool footer = qAbs(word.box.top() - footerTop) < 0.5;
            if (!printable.contains(word.box) || (!footer && word.box.bottom() > footerTop))
                return QStringLiteral("page %1: \"%2\" at %3,%4 to %5,%6 (footer at %7)")
                    .arg(p + 1)
                    .arg(word.text)
                    .arg(word.box.left())
                    .arg(word.box.top())
                    .arg(word.box.right())
                    .arg(word.box.bottom())
                    .arg(footerTop);
        }
    }
    return QString();
}

} // namespace PdfText
