#pragma once

#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <memory>

class QXmlStreamReader;

// One XML element with what it holds, read from a QXmlStreamReader, so that a reader can look
// at a question as a whole. Text and child elements keep their order in `content`, which is
// what turning inline XHTML into text needs.
class XmlElement
{
public:
    QString name; // the local name, without a namespace prefix
    QXmlStreamAttributes attributes;
    qint64 line = 0;

    struct Part
    {
        QString text; // character data, when element is null
        std::shared_ptr<XmlElement> element; // a child element
    };
    QVector<Part> content;

    // Reads the element the reader stands on (at its StartElement) up to its end. Returns null
    // and leaves the reader's error set when the XML is malformed or nested deeper than
    // MaxDepth.
    // Text of white space alone between elements is kept only when asked: inline markup
    // needs the blank between two words in different elements, a list of records does not.
    static std::shared_ptr<XmlElement> read(QXmlStreamReader &reader, bool keepWhitespace = true);
    static constexpr int MaxDepth = 256;

    QString attribute(const QString &name) const;
    // The first child element of that name, or null.
    const XmlElement *child(const QString &name) const;
    QVector<const XmlElement *> children(const QString &name = QString()) const;
    // All character data inside, children's included.
    QString text() const;
    // The content again as markup (elements by their local names, text escaped), for HTML that
    // a format keeps as elements.
    QString innerMarkup() const;
    // Character data as markup: & < > escaped.
    static QString escaped(const QString &text);
};

// What the reader found wrong, as Qt words it, without its closing full stop, so that it can
// stand inside a sentence of ours ("…: Premature end of document, nothing was written").
QString xmlReason(const QXmlStreamReader &reader);
