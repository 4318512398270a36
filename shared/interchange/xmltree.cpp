#include "xmltree.h"

#include "htmltext.h"
#include "quiz.h"

#include <QXmlStreamReader>

namespace {

void appendMarkup(const XmlElement &element, QString *out)
{
    for (const XmlElement::Part &part : element.content) {
        if (!part.element) {
            out->append(XmlElement::escaped(part.text));
            continue;
        }
        const XmlElement &child = *part.element;
        out->append(u'<');
        out->append(child.name);
        for (const QXmlStreamAttribute &a : child.attributes) {
            out->append(u' ');
            out->append(a.name());
            out->append(QLatin1String("=\""));
            QString value = XmlElement::escaped(a.value().toString());
            value.replace(u'"', QLatin1String("&quot;"));
            out->append(value);
            out->append(u'"');
        }
        if (child.content.isEmpty()) {
            out->append(QLatin1String("/>"));
            continue;
        }
        out->append(u'>');
        appendMarkup(child, out);
        out->append(QLatin1String("</"));
        out->append(child.name);
        out->append(u'>');
    }
}

void appendText(const XmlElement &element, QString *out)
{
    for (const XmlElement::Part &part : element.content) {
        if (part.element)
            appendText(*part.element, out);
        else
            out->append(part.text);
    }
}

} // namespace

std::shared_ptr<XmlElement> XmlElement::read(QXmlStreamReader &reader, bool keepWhitespace)
{
    // An explicit stack, so that deep nesting in a hostile file cannot exhaust the call stack.
    auto root = std::make_shared<XmlElement>();
    root->name = reader.name().toString();
    root->attributes = reader.attributes();
    root->line = reader.lineNumber();
    QVector<XmlElement *> open{ root.get() };
    while (!open.isEmpty()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= MaxDepth) {
                reader.raiseError(
                    Interchange::Wording::tr("elements nested more than %1 deep").arg(MaxDepth));
                return nullptr;
            }
            auto child = std::make_shared<XmlElement>();
            child->name = reader.name().toString();
            child->attributes = reader.attributes();
            child->line = reader.lineNumber();
            XmlElement *raw = child.get();
            open.last()->content.append(Part{ QString(), std::move(child) });
            open.append(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            if (!keepWhitespace && reader.isWhitespace())
                break;
            XmlElement *current = open.last();
            if (!current->content.isEmpty() && !current->content.last().element)
                current->content.last().text.append(reader.text());
            else
                current->content.append(Part{ reader.text().toString(), nullptr });
            break;
        }
        case QXmlStreamReader::EntityReference:
            // An entity the document does not declare (&nbsp; in XHTML without its DTD): decoded
            // as HTML would.
            {
                const QChar c = HtmlText::namedEntity(reader.name().toString());
                XmlElement *current = open.last();
                const QString text = c.isNull() ? QString() : QString(c);
                if (!current->content.isEmpty() && !current->content.last().element)
                    current->content.last().text.append(text);
                else
                    current->content.append(Part{ text, nullptr });
                break;
            }
        case QXmlStreamReader::Invalid:
            return nullptr;
        case QXmlStreamReader::EndDocument:
            reader.raiseError(Interchange::Wording::tr("the document ends inside an element"));
            return nullptr;
        default:
            break;
        }
    }
    return root;
}

QString XmlElement::attribute(const QString &attributeName) const
{
    return attributes.value(attributeName).toString();
}

const XmlElement *XmlElement::child(const QString &childName) const
{
    for (const Part &part : content) {
        if (part.element && part.element->name == childName)
            return part.element.get();
    }
    return nullptr;
}

QVector<const XmlElement *> XmlElement::children(const QString &childName) const
{
    QVector<const XmlElement *> list;
    for (const Part &part : content) {
        if (part.element && (childName.isEmpty() || part.element->name == childName))
            list.append(part.element.get());
    }
    return list;
}

QString XmlElement::text() const
{
    QString out;
    appendText(*this, &out);
    return out;
}

QString XmlElement::escaped(const QString &text)
{
    QString out = text;
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    return out;
}

QString XmlElement::innerMarkup() const
{
    QString out;
    appendMarkup(*this, &out);
    return out;
}

QString xmlReason(const QXmlStreamReader &reader)
{
    QString reason = reader.errorString().trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}
