/*
 * Turns HTML into plain text and plain text into HTML. toPlainText() returns a text with nothing
 * to convert as it is; otherwise it walks through the string, recognising comments, tags, entities
 * and white space, and passes what it finds to a Layout, which decides about folded blanks and
 * line breaks. Pictures, media and scripts have no text form and are counted in Dropped.
 * fromPlainText() goes the other way and marks line breaks and foldable blanks so that a browser
 * keeps them.
 */
#include "htmltext.h"

#include <QHash>
#include <QSet>

namespace {

// The HTML 4 names of the characters 160 to 255, in code order.
const char *const Latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// An entity name with its character as a single UTF-16 unit, so one beyond U+FFFF doesn't fit in.
struct Named
{
    const char *name;
    char16_t code;
};

const Named OtherNames[] = {
    { "quot", 0x22 },     { "amp", 0x26 },      { "apos", 0x27 },    { "lt", 0x3C },
    { "gt", 0x3E },       { "OElig", 0x152 },   { "oelig", 0x153 },  { "Scaron", 0x160 },
    { "scaron", 0x161 },  { "Yuml", 0x178 },    { "fnof", 0x192 },   { "circ", 0x2C6 },
    { "tilde", 0x2DC },   { "ensp", 0x2002 },   { "emsp", 0x2003 },  { "thinsp", 0x2009 },
    { "zwnj", 0x200C },   { "zwj", 0x200D },    { "lrm", 0x200E },   { "rlm", 0x200F },
    { "ndash", 0x2013 },  { "mdash", 0x2014 },  { "lsquo", 0x2018 }, { "rsquo", 0x2019 },
    { "sbquo", 0x201A },  { "ldquo", 0x201C },  { "rdquo", 0x201D }, { "bdquo", 0x201E },
    { "dagger", 0x2020 }, { "Dagger", 0x2021 }, { "bull", 0x2022 },  { "hellip", 0x2026 },
    { "permil", 0x2030 }, { "prime", 0x2032 },  { "Prime", 0x2033 }, { "lsaquo", 0x2039 },
    { "rsaquo", 0x203A }, { "euro", 0x20AC },   { "trade", 0x2122 }, { "larr", 0x2190 },
    { "uarr", 0x2191 },   { "rarr", 0x2192 },   { "darr", 0x2193 },  { "harr", 0x2194 },
    { "minus", 0x2212 },  { "infin", 0x221E },  { "ne", 0x2260 },    { "le", 0x2264 },
    { "ge", 0x2265 },     { "asymp", 0x2248 },  { "sum", 0x2211 },   { "radic", 0x221A },
    { "alpha", 0x3B1 },   { "beta", 0x3B2 },    { "gamma", 0x3B3 },  { "delta", 0x3B4 },
    { "epsilon", 0x3B5 }, { "lambda", 0x3BB },  { "mu", 0x3BC },     { "pi", 0x3C0 },
    { "sigma", 0x3C3 },   { "theta", 0x3B8 },   { "omega", 0x3C9 },  { "Delta", 0x394 },
    { "Sigma", 0x3A3 },   { "Omega", 0x3A9 },   { "Pi", 0x3A0 },
};

// Built on the first call and kept. A name's place in Latin1Names gives its code, so that list
// must keep its order and its 96 entries: "copy" at index 9 is 169. Lookups are case-sensitive, as
// "dagger" and "Dagger" differ.
const QHash<QString, QChar> &entityTable()
{
    static const QHash<QString, QChar> table = [] {
        QHash<QString, QChar> t;
        for (int i = 0; i < 96; ++i)
            t.insert(QString::fromLatin1(Latin1Names[i]), QChar(char16_t(160 + i)));
        for (const Named &n : OtherNames)
            t.insert(QString::fromLatin1(n.name), QChar(n.code));
        return t;
    }();
    return table;
}

// Tags after which, or before which, the text goes on on a new line.
const QSet<QString> &blockTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("p"),      QStringLiteral("div"),        QStringLiteral("li"),
        QStringLiteral("ul"),     QStringLiteral("ol"),         QStringLiteral("tr"),
        QStringLiteral("table"),  QStringLiteral("h1"),         QStringLiteral("h2"),
        QStringLiteral("h3"),     QStringLiteral("h4"),         QStringLiteral("h5"),
        QStringLiteral("h6"),     QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("hr"),     QStringLiteral("dd"),         QStringLiteral("dt"),
        QStringLiteral("dl"),     QStringLiteral("section"),    QStringLiteral("article"),
        QStringLiteral("header"), QStringLiteral("footer"),     QStringLiteral("address"),
        QStringLiteral("figure"), QStringLiteral("figcaption"),
    };
    return tags;
}

// Elements that toPlainText() counts as media and skips along with their content.
const QSet<QString> &mediaTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("audio"), QStringLiteral("video"),  QStringLiteral("object"),
        QStringLiteral("embed"), QStringLiteral("iframe"), QStringLiteral("svg"),
        QStringLiteral("math"),  QStringLiteral("canvas"),
    };
    return tags;
}

// The no-break space isn't among them, so it is never folded.
bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Builds the text as a browser lays it out: folded white space, soft breaks that never pile
// up (a paragraph after a paragraph is one new line) and hard breaks (<br>) that always count.
class Layout
{
public:
    explicit Layout(qsizetype size) { m_out.reserve(size); }
    void space() { m_pendingSpace = true; }
    // A noted blank is written only once a character follows, which folds a run into one and
    // leaves none at the start or next to a line break.
    void text(QChar c)
    {
        if (m_pendingSpace && !m_out.isEmpty() && !m_out.endsWith(u'\n'))
            m_out.append(u' ');
        m_pendingSpace = false;
        m_out.append(c);
    }
    // Adds nothing after a break that is already there, so the end of one paragraph and the start
    // of the next give a single line break, and a block at the very start gives none.
    void softBreak()
    {
        m_pendingSpace = false;
        if (!m_out.isEmpty() && !m_out.endsWith(u'\n'))
            m_out.append(u'\n');
    }
    // Two in a row leave an empty line, unlike soft breaks.
    void hardBreak()
    {
        m_pendingSpace = false;
        m_out.append(u'\n');
    }
    // Takes off breaks and blanks at both ends, also those that came from no-break spaces, which
    // arrive here as plain blanks.
    QString result() const
    {
        int begin = 0;
        int end = int(m_out.size());
        while (begin < end && (m_out.at(begin) == u'\n' || m_out.at(begin) == u' '))
            ++begin;
        while (end > begin && (m_out.at(end - 1) == u'\n' || m_out.at(end - 1) == u' '))
            --end;
        return m_out.mid(begin, end - begin);
    }

private:
    QString m_out;
    bool m_pendingSpace = false;
};

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The end of the tag that starts at html[at] == '<' (the index of its '>'), or -1. Quoted
// attribute values may hold '>'.
int tagEnd(const QString &html, int at)
{
    // Null outside quotes. Only the same character closes a value, so an apostrophe within double
    // quotes changes nothing; a quote left open runs to the end of the text and yields -1.
    QChar quote;
    for (int i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

// Decodes the entity at html[at] == '&'; on success *length is its length with & and ;.
bool decodeEntity(const QString &html, int at, QString *out, int *length)
{
    const int semicolon = int(html.indexOf(u';', at + 1));
    // A semicolon further away is taken as part of the sentence, not of an entity, and the "&"
    // stays text.
    if (semicolon < 0 || semicolon - at > 40)
        return false;
    const QString body = html.mid(at + 1, semicolon - at - 1);
    if (body.isEmpty())
        return false;
    char32_t code = 0;
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        const uint value = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
        if (!ok)
            return false;
        // Zero, surrogates and values above 0x10FFFF are no characters and become U+FFFD; a number
        // too large for uint has already failed and stays text. "&#65;" gives "A" with a length of
        // 5.
        code = value;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        *out = QString::fromUcs4(&code, 1);
    } else {
        const QChar c = HtmlText::namedEntity(body);
        if (c.isNull())
            return false;
        *out = QString(c);
    }
    *length = semicolon - at + 1;
    return true;
}

// Text without markup, entities or white space to fold: what most answers are.
bool isAlreadyPlain(const QString &html)
{
    // Must turn down whatever toPlainText() would change, as that returns the text untouched when
    // this says yes.
    const qsizetype n = html.size();
    if (n == 0)
        return true;
    const QChar *c = html.constData();
    if (c[0] == u' ' || c[n - 1] == u' ')
        return false;
    // Looking at c[i + 1] stays within the text: the last character is no blank, as checked above,
    // so a blank has one after it.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u == u'<' || u == u'&' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f'
            || u == 0xA0 || (u == u' ' && c[i + 1] == u' '))
            return false;
    }
    return true;
}

} // namespace

namespace HtmlText {

// Gives a null character for an unknown name, which decodeEntity() takes as a failure.
QChar namedEntity(const QString &name)
{
    return entityTable().value(name);
}

QString toPlainText(const QString &html, Dropped *dropped)
{
    // Lets the counting go on without further checks when the caller passes null. Otherwise the
    // counts are added to the caller's struct, not reset.
    Dropped none;
    Dropped &found = dropped ? *dropped : none;
    if (isAlreadyPlain(html))
        return html;
    Layout layout(html.size());
    const int n = int(html.size());
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == u'<' && i + 1 < n) {
            // Tested before the tags, as a comment may hold ">" and single quotes, which tagEnd()
            // would misread. One that is never closed swallows the rest.
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const int close = int(html.indexOf(QLatin1String("-->"), i + 4));
                i = close < 0 ? n : close + 3;
                continue;
            }
            // A "<" counts as markup only before a letter, a "/" with a letter, "!" or "?"; in "a
            // < b" or "<3" it is text.
            const QChar next = html.at(i + 1);
            const bool closing = next == u'/';
            if (isNameStart(next) || (closing && i + 2 < n && isNameStart(html.at(i + 2)))
                || next == u'!' || next == u'?') {
                const int end = tagEnd(html, i);
                if (end < 0) {
                    layout.text(c);
                    ++i;
                    continue;
                }
                int nameStart = i + (closing ? 2 : 1);
                int nameEnd = nameStart;
                // Digits belong to the name because of h1 to h6, and a colon because of prefixes:
                // "o:p" is treated as "p".
                while (nameEnd < end
                       && (html.at(nameEnd).isLetterOrNumber() || html.at(nameEnd) == u':'))
                    ++nameEnd;
                QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
                const int colon = int(name.indexOf(u':'));
                if (colon >= 0)
                    name = name.mid(colon + 1); // an XHTML tag with a namespace prefix
                // Moved on before the branches, since one of them leaves with continue and the
                // search for a closing tag starts from here.
                i = end + 1;
                if (name == QLatin1String("br")) {
                    if (!closing)
                        layout.hardBreak();
                } else if (blockTags().contains(name)) {
                    layout.softBreak();
                } else if (name == QLatin1String("img")) {
                    if (!closing)
                        ++found.images;
                } else if (mediaTags().contains(name) || name == QLatin1String("script")
                           || name == QLatin1String("style")) {
                    if (closing)
                        continue;
                    if (name == QLatin1String("script"))
                        ++found.scripts;
                    else if (name != QLatin1String("style"))
                        ++found.media;
                    // What such an element holds is no text to show; skip to its end unless the
                    // tag closes itself.
                    if (html.at(end - 1) != u'/') {
                        const QString close = QStringLiteral("</") + name;
                        // Without a closing tag, only the opening tag is skipped and the text
                        // behind it stays; a closing tag that lacks its ">" takes the rest along.
                        const int at = int(html.indexOf(close, i, Qt::CaseInsensitive));
                        if (at >= 0) {
                            const int closeEnd = tagEnd(html, at);
                            i = closeEnd < 0 ? n : closeEnd + 1;
                        }
                    }
                }
                continue;
            }
            layout.text(c);
            ++i;
            continue;
        }
        if (c == u'&') {
            QString decoded;
            int length = 0;
            if (decodeEntity(html, i, &decoded, &length)) {
                // One entity can give two QChars, a surrogate pair for a character above U+FFFF. A
                // no-break space goes in as text and not through space(), so several in a row all
                // stay.
                for (const QChar d : decoded) {
                    if (d == QChar(0xA0))
                        layout.text(u' ');
                    else
                        layout.text(d);
                }
                i += length;
                continue;
            }
            layout.text(c);
            ++i;
            continue;
        }
        if (isHtmlSpace(c))
            layout.space();
        else if (c == QChar(0xA0))
            layout.text(u' ');
        else
            layout.text(c);
        ++i;
    }
    return layout.result();
}

QString trimmedPlain(const QString &text)
{
    QString t = text;
    // The pair goes first, or each "\r\n" would become two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.trimmed();
}

// True for a blank that HTML would drop or fold: at either end of the text, or next to another
// blank or a line break. In "a  b" both blanks qualify, in "a b" the one doesn't.
bool blankIsFolded(const QString &text, int at)
{
    if (at == 0 || at + 1 >= text.size())
        return true;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at + 1);
    return before == u' ' || before == u'\n' || after == u' ' || after == u'\n';
}

// Gives the text back unchanged when nothing in it needs markup; Gift::write() compares the two to
// decide about its html tag. Each character is handled once, so the "&" of an entity just written
// isn't escaped again.
QString fromPlainText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'\n')
            out += QLatin1String("<br>");
        else if (c == u' ' && blankIsFolded(text, i))
            out += QLatin1String("&nbsp;");
        else
            out += c;
    }
    return out;
}

} // namespace HtmlText
