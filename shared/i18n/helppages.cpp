/*
 * Finds the text blocks of an HTML page with one shared pattern, either to list their messages or
 * to put translations in their place. Both functions collapse white space in the same way, so a
 * message listed by texts() is exactly the key that translated() looks up.
 */
#include "helppages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Blocks do not nest here: a paragraph inside a list item is part of the item's message.
const QRegularExpression &blockPattern()
{
    // The back-reference makes the closing tag match the opening one, and attributes must follow
    // white space, so <pre> is not taken for <p>.
    static const QRegularExpression pattern(
        QStringLiteral("<(title|h[1-6]|p|li|td|th|dt|dd|caption)(\\s[^>]*)?>(.*?)</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const int InnerGroup = 3;

} // namespace

namespace HelpPages {

QStringList texts(const QString &html)
{
    QStringList found;
    auto blocks = blockPattern().globalMatch(html);
    while (blocks.hasNext()) {
        const QString text = blocks.next().captured(InnerGroup).simplified();
        if (!text.isEmpty())
            found.append(text);
    }
    return found;
}

QString translated(const QString &html, const QString &context)
{
    const QByteArray contextName = context.toUtf8();
    QString page;
    // Offset in html up to which the page has been built. Only inner text is replaced; tags and
    // attributes between replacements are copied unchanged.
    qsizetype copied = 0;
    auto blocks = blockPattern().globalMatch(html);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        const QString text = block.captured(InnerGroup).simplified();
        if (text.isEmpty())
            continue;
        const QString translation
            = QCoreApplication::translate(contextName.constData(), text.toUtf8().constData());
        // translate() returns the source text when it finds no translation. Skipping leaves copied
        // where it is, so the block later goes out with its original white space.
        if (translation == text)
            continue;
        page += QStringView(html).mid(copied, block.capturedStart(InnerGroup) - copied);
        page += translation;
        copied = block.capturedEnd(InnerGroup);
    }
    if (copied == 0)
        return html;
    page += QStringView(html).mid(copied);
    return page;
}

} // namespace HelpPages
