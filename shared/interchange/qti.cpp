/*
 * Converts between a Quiz and QTI 2.1, either a single item document or a zip package of a
 * manifest, a test and one file per item. Reading loads each document as a tree; the test, the
 * manifest or the archive sets the order of the items, and readItem adds a choice item to the quiz
 * or reports why not. A broken manifest or test ends the reading, a broken item in a package is
 * just left out. Writing builds manifest, test and items separately; they fit together because
 * they share the numbering, itemPath and the check for enough answers.
 */
#include "qti.h"

#include "htmltext.h"
#include "testrecord.h"
#include "xmltree.h"
#include "ziparchive.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

using namespace Interchange;

namespace {

const QString QtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");
const QString ContentNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");
const QString SchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// This template adds up the mapped values of the chosen answers. It works with the identifiers
// RESPONSE and SCORE, which is why writeItem must use just these.
const QString MapResponse
    = QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/map_response");
// Written in full to the manifest, while readPackage accepts any type that begins with
// "imsqti_item" or "imsqti_test", whatever version follows.
const QString ItemType = QStringLiteral("imsqti_item_xmlv2p1");
const QString TestType = QStringLiteral("imsqti_test_xmlv2p1");

// Interactions that are not choices: their items cannot become questions of a test.
const char *const OtherInteractions[] = {
    "orderInteraction",           "associateInteraction",      "matchInteraction",
    "gapMatchInteraction",        "inlineChoiceInteraction",   "textEntryInteraction",
    "extendedTextInteraction",    "hottextInteraction",        "hotspotInteraction",
    "selectPointInteraction",     "graphicOrderInteraction",   "graphicAssociateInteraction",
    "graphicGapMatchInteraction", "positionObjectInteraction", "sliderInteraction",
    "drawingInteraction",         "uploadInteraction",         "mediaInteraction",
    "customInteraction",          "endAttemptInteraction",
};

// Searches below element at any depth, with a stack in place of recursion; element itself is not
// compared. The result points into the tree and is valid as long as the tree is kept. Null when
// nothing matches.
const XmlElement *findDescendant(const XmlElement &element, const QString &name)
{
    QVector<const XmlElement *> stack{ &element };
    while (!stack.isEmpty()) {
        const XmlElement *e = stack.takeLast();
        const auto children = e->children();
        for (int i = int(children.size()) - 1; i >= 0; --i) {
            if (children.at(i)->name == name)
                return children.at(i);
            stack.append(children.at(i));
        }
    }
    return nullptr;
}

// Loads a whole document as a tree, after checking that its root is the expected one. Null means
// failure; *error is not cleared on success, so callers test the result and not the text.
std::shared_ptr<XmlElement> readDocument(const QByteArray &bytes, const QString &root,
                                         QString *error)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != root) {
            *error
                = Wording::tr("the document is <%1>, not <%2>").arg(reader.name().toString(), root);
            return nullptr;
        }
        std::shared_ptr<XmlElement> element = XmlElement::read(reader);
        if (element) {
            // Anything after the root element is malformed; reading on finds it.
            while (!reader.atEnd())
                reader.readNext();
        }
        // Also catches errors after the root. A tree that was read in full is given up then, as
        // the document is not well-formed.
        if (reader.hasError()) {
            *error = Wording::tr("malformed XML at line %1, column %2: %3")
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(xmlReason(reader));
            return nullptr;
        }
        return element;
    }
    *error = reader.hasError() ? Wording::tr("malformed XML: %1").arg(xmlReason(reader))
                               : Wording::tr("no <%1> element").arg(root);
    return nullptr;
}

// Inline XHTML as plain text; pictures and media counted.
QString textOfMarkup(const QString &markup, int *images)
{
    // The count is added to *images, so one counter can run through a question and its choices;
    // the caller sets it to 0 first.
    HtmlText::Dropped dropped;
    const QString text = HtmlText::toPlainText(markup, &dropped);
    *images += dropped.images + dropped.media;
    return text;
}

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

// The markup of what a candidate sees of element: the interaction replaced by its prompt,
// feedback and rubrics left out (and *feedback set when there was any).
QString shownMarkup(const XmlElement &element, const XmlElement *interaction, bool *feedback)
{
    // Works down the tree and builds the markup again from names and text. Attributes are not
    // carried over: a paragraph with a class comes back as a bare <p>, which is enough for a
    // conversion to plain text.
    QString out;
    for (const XmlElement::Part &part : element.content) {
        if (!part.element) {
            // Text is escaped again on its way back into markup; otherwise a "<" in a question
            // could read as the start of a tag in toPlainText.
            out += XmlElement::escaped(part.text);
            continue;
        }
        const XmlElement &child = *part.element;
        // Compared by address, so just this one element gives way to its prompt; its choices are
        // read separately in readItem.
        if (&child == interaction) {
            if (const XmlElement *prompt = child.child(QStringLiteral("prompt")))
                out += QStringLiteral("<div>") + shownMarkup(*prompt, nullptr, feedback)
                    + QStringLiteral("</div>");
            continue;
        }
        if (child.name.startsWith(QLatin1String("feedback"))
            || child.name == QLatin1String("modalFeedback")) {
            *feedback = true;
            continue;
        }
        if (child.name == QLatin1String("rubricBlock") || child.name == QLatin1String("prompt"))
            continue;
        // interaction is passed down because it may sit inside a block such as a <div> and has to
        // be recognised there too.
        out += u'<' + child.name + u'>' + shownMarkup(child, interaction, feedback)
            + QStringLiteral("</") + child.name + u'>';
    }
    return out;
}

// One item as a question, or nothing with a report line saying why.
void readItem(const XmlElement &item, const QString &where, Quiz *quiz)
{
    const QString title = item.attribute(QStringLiteral("title"));
    const QString place
        = Wording::tr("%1, item %2")
              .arg(where,
                   quoted(title.isEmpty() ? item.attribute(QStringLiteral("identifier")) : title));
    const XmlElement *body = item.child(QStringLiteral("itemBody"));
    // Without an itemBody there is no interaction either, so body is not null past the return
    // below.
    const XmlElement *interaction
        = body ? findDescendant(*body, QStringLiteral("choiceInteraction")) : nullptr;
    if (!interaction) {
        QString kind;
        // Serves the wording of the report alone: the first name of the list that occurs in the
        // body is given, whatever the order in the document.
        for (const char *name : OtherInteractions) {
            if (body && findDescendant(*body, QString::fromLatin1(name))) {
                kind = QString::fromLatin1(name);
                break;
            }
        }
        quiz->report.append(kind.isEmpty()
                                ? Wording::tr("%1: no choiceInteraction, left out").arg(place)
                                //: %2 is the name of a QTI interaction (textEntryInteraction).
                                : Wording::tr("%1: a %2, left out").arg(place, kind));
        return;
    }
    const QString responseId = interaction->attribute(QStringLiteral("responseIdentifier"));
    // The declaration whose identifier the interaction names holds the points and the right
    // answers. Without one the choices still become answers, with 0 points each.
    const XmlElement *declaration = nullptr;
    for (const XmlElement *d : item.children(QStringLiteral("responseDeclaration"))) {
        if (d->attribute(QStringLiteral("identifier")) == responseId)
            declaration = d;
    }
    // Points by choice identifier, from the mapping, and below them the identifiers of the right
    // choices, which matter only when there is no mapping.
    QHash<QString, double> mapped;
    QSet<QString> correct;
    double defaultValue = 0;
    bool hasMapping = false;
    if (declaration) {
        if (const XmlElement *mapping = declaration->child(QStringLiteral("mapping"))) {
            hasMapping = true;
            if (!mapping->attribute(QStringLiteral("lowerBound")).isEmpty()
                || !mapping->attribute(QStringLiteral("upperBound")).isEmpty())
                quiz->report.append(Wording::tr("%1: the bounds of the item's score dropped, "
                                                "each choice keeps its points")
                                        .arg(place));
            // INF, -INF and NaN are floats to XML Schema, but no points to anyone: they count
            // as no number.
            const double given = mapping->attribute(QStringLiteral("defaultValue")).toDouble();
            defaultValue = std::isfinite(given) ? given : 0;
            for (const XmlElement *entry : mapping->children(QStringLiteral("mapEntry"))) {
                bool ok = false;
                const QString text = entry->attribute(QStringLiteral("mappedValue"));
                const double value = text.toDouble(&ok);
                // An entry refused here is absent from mapped, so the lookup further down gives
                // its choice defaultValue.
                if (ok && std::isfinite(value))
                    mapped.insert(entry->attribute(QStringLiteral("mapKey")), value);
                else
                    quiz->report.append(
                        Wording::tr("%1, choice %2: the mapped value %3 is no number, taken as "
                                    "the mapping's default")
                            .arg(place, quoted(entry->attribute(QStringLiteral("mapKey"))),
                                 quoted(text)));
            }
        }
        if (const XmlElement *c = declaration->child(QStringLiteral("correctResponse"))) {
            // Trimmed, because white space around a value would keep it from matching a choice's
            // identifier. A value given twice counts once in the set, and so does not make the
            // shares smaller.
            for (const XmlElement *v : c->children(QStringLiteral("value")))
                correct.insert(v->text().trimmed());
        }
    }

    int images = 0;
    // modalFeedback of the item stands beside the body, so it is looked for here; shownMarkup sets
    // the same flag for feedback inside the body and the choices.
    bool feedback = !item.children(QStringLiteral("modalFeedback")).isEmpty();
    Question out;
    out.place = place;
    // The question is what the body shows around the interaction, with its prompt where the
    // interaction stands; the choices are the answers.
    out.text = textOfMarkup(shownMarkup(*body, interaction, &feedback), &images);

    const auto choices = interaction->children(QStringLiteral("simpleChoice"));
    for (int i = 0; i < choices.size(); ++i) {
        const XmlElement *choice = choices.at(i);
        const QString id = choice->attribute(QStringLiteral("identifier"));
        Answer answer;
        answer.text = textOfMarkup(shownMarkup(*choice, nullptr, &feedback), &images);
        // Choices named A to E (as this system writes them) keep their positions, so that a
        // question with an empty position comes back as it was.
        if (id.size() == 1 && id.at(0) >= u'A' && id.at(0) <= u'E')
            answer.slot = id.at(0).unicode() - u'A';
        // A mapping wins over correctResponse, and a choice it does not name gets the default.
        // Without a mapping the right choices share 100 points evenly, so two right ones get 50
        // each and the others 0.
        if (hasMapping)
            answer.points = mapped.value(id, defaultValue);
        else
            answer.points = correct.contains(id) ? 100.0 / qMax(1, int(correct.size())) : 0;
        // Named with what the test will hold, which the composer would store for the same
        // value typed; a value outside -99..100 is named again when it is brought within.
        const double whole = wholePoints(answer.points);
        // One of three right choices has 33.33... points and is named here. The answer itself
        // keeps the unrounded value.
        if (whole != answer.points)
            quiz->report.append(Wording::tr("%1, choice %2: %3 points rounded to %4, as the "
                                            "composer rounds them")
                                    .arg(place, quoted(id), QString::number(answer.points),
                                         QString::number(whole)));
        out.answers.append(answer);
    }
    if (!hasMapping)
        quiz->report.append(Wording::tr("%1: no mapping of points; the right choices share "
                                        "100 points")
                                .arg(place));
    if (feedback)
        quiz->report.append(Wording::tr("%1: feedback dropped").arg(place));
    if (images > 0)
        quiz->report.append((images == 1 ? Wording::tr("%1: %2 picture or media dropped")
                                         : Wording::tr("%1: %2 pictures or media dropped"))
                                .arg(place, QString::number(images)));
    quiz->questions.append(out);
}

// The path of href relative to the folder of base, inside the package.
QString resolved(const QString &base, const QString &href)
{
    // base is a path already resolved, so href alone is decoded. From "items/a.xml", the href
    // "../pool/b%20c.xml" leads to "pool/b c.xml". A base without a slash lies at the top of the
    // package and adds no folder.
    const int slash = int(base.lastIndexOf(u'/'));
    const QString folder = slash >= 0 ? base.left(slash + 1) : QString();
    return QDir::cleanPath(folder + QUrl::fromPercentEncoding(href.toUtf8()));
}

// Works from the outside in: archive, manifest, test, items. A failure in the first three sets
// error and ends the reading; an item that is missing or malformed costs one report line, and the
// rest is still read.
ReadResult readPackage(const QByteArray &bytes)
{
    ReadResult result;
    QString error;
    const QList<ZipArchive::Entry> entries = ZipArchive::read(bytes, &error);
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    QHash<QString, QByteArray> files;
    // QHash has no order of its own, so the archive's order is kept beside it.
    QStringList order;
    for (const ZipArchive::Entry &e : entries) {
        // Names are cleaned as resolved() cleans an href, so that "./items/a.xml" in the archive
        // and "items/a.xml" in the manifest meet under one key.
        const QString name = QDir::cleanPath(e.name);
        files.insert(name, e.data);
        order.append(name);
    }

    // The items in the order the test lists them; without a test, in the manifest's order;
    // without a manifest, every item document in the archive's order.
    QStringList items;
    QString testPath;
    if (files.contains(QStringLiteral("imsmanifest.xml"))) {
        const std::shared_ptr<XmlElement> manifest = readDocument(
            files.value(QStringLiteral("imsmanifest.xml")), QStringLiteral("manifest"), &error);
        if (!manifest) {
            result.error = QStringLiteral("imsmanifest.xml: ") + error;
            return result;
        }
        if (const XmlElement *resources = manifest->child(QStringLiteral("resources"))) {
            for (const XmlElement *r : resources->children(QStringLiteral("resource"))) {
                const QString type = r->attribute(QStringLiteral("type"));
                // Paths in the manifest count from the top of the package, hence the empty base.
                const QString href = resolved(QString(), r->attribute(QStringLiteral("href")));
                // The first test with a path is taken. A further one fails this condition and is
                // no item either, so it is passed over.
                if (type.startsWith(QLatin1String("imsqti_test")) && testPath.isEmpty())
                    testPath = href;
                else if (type.startsWith(QLatin1String("imsqti_item")))
                    items.append(href);
            }
        }
    } else {
        // The name is checked first, so that pictures and other files are not parsed at all.
        for (const QString &name : order) {
            if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
                && Qti::recognisesItem(files.value(name)))
                items.append(name);
        }
    }
    if (!testPath.isEmpty()) {
        if (!files.contains(testPath)) {
            result.error = Wording::tr("the manifest names the test %1, which the package lacks")
                               .arg(testPath);
            return result;
        }
        const std::shared_ptr<XmlElement> test
            = readDocument(files.value(testPath), QStringLiteral("assessmentTest"), &error);
        if (!test) {
            result.error = testPath + QStringLiteral(": ") + error;
            return result;
        }
        // Title and notes come from the test document; a package without one leaves both empty.
        result.quiz.title = test->attribute(QStringLiteral("title")).trimmed();
        QStringList listed;
        QStringList notes;
        // Sections and the items in them, depth first in document order.
        QVector<const XmlElement *> stack{ test.get() };
        while (!stack.isEmpty()) {
            const XmlElement *e = stack.takeLast();
            const auto children = e->children();
            // Pushed from last to first, because the stack hands out the last one first; that
            // yields the references in document order.
            for (int i = int(children.size()) - 1; i >= 0; --i)
                stack.append(children.at(i));
            // An href in the test is relative to the test's folder, not to the top of the package:
            // "item1.xml" in "tests/t.xml" means "tests/item1.xml".
            if (e->name == QLatin1String("assessmentItemRef"))
                listed.append(resolved(testPath, e->attribute(QStringLiteral("href"))));
            else if (e->name == QLatin1String("rubricBlock")) {
                int images = 0;
                notes.append(textOfMarkup(e->innerMarkup(), &images));
                if (images > 0)
                    result.quiz.report.append(
                        Wording::tr("%1: the test's pictures dropped").arg(testPath));
            }
        }
        // Each rubric gave one entry, also one without text; taking the empty ones out keeps blank
        // lines from arising in the notes.
        notes.removeAll(QString());
        result.quiz.notes = notes.join(u'\n');
        // Replaces what the manifest listed, so items that the test does not refer to are not
        // read. If it refers to none, the package counts as holding no item.
        items = listed;
    }
    if (items.isEmpty()) {
        result.error = Wording::tr("the package holds no QTI item");
        return result;
    }
    for (const QString &path : items) {
        if (!files.contains(path)) {
            result.quiz.report.append(
                Wording::tr("%1: listed, but not in the package, left out").arg(path));
            continue;
        }
        const std::shared_ptr<XmlElement> item
            = readDocument(files.value(path), QStringLiteral("assessmentItem"), &error);
        if (!item) {
            result.quiz.report.append(Wording::tr("%1: %2, left out").arg(path, error));
            continue;
        }
        readItem(*item, path, &result.quiz);
    }
    return result;
}

// Must be called right after the root element is started, while its tag can still take attributes.
// The xsi prefix has to be declared before schemaLocation uses it, or the writer would make up a
// prefix. The value is a pair: the namespace, a blank, and where its schema lies.
void writeNamespaces(QXmlStreamWriter &xml, const QString &schema)
{
    xml.writeDefaultNamespace(QtiNamespace);
    xml.writeNamespace(SchemaInstance, QStringLiteral("xsi"));
    xml.writeAttribute(SchemaInstance, QStringLiteral("schemaLocation"),
                       QtiNamespace + u' ' + schema);
}

// Plain text as QTI's inline content: line breaks as <br/>, blanks a browser would fold as
// no-break spaces.
void writeInline(QXmlStreamWriter &xml, const QString &text)
{
    // Text gathers in run and is written at each line break and once more at the end, so that
    // "a\nb" comes out as a, <br/>, b.
    QString run;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QStringLiteral("br"));
        } else if (c == u' ' && HtmlText::blankIsFolded(text, i)) {
            run.append(QChar(0xA0));
        } else {
            run.append(c);
        }
    }
    xml.writeCharacters(run);
}

// Names a choice by its position: slot 0 is A, 25 is Z, 26 is C27. A negative slot means that none
// is set, and index takes its place. The identifiers in correctResponse, mapping and simpleChoice
// must agree, so all of them come from here.
QString choiceId(const Answer &answer, int index)
{
    const int slot = answer.slot >= 0 ? answer.slot : index;
    return slot < 26 ? QString(QChar(char16_t(u'A' + slot))) : QStringLiteral("C%1").arg(slot + 1);
}

// 15 significant digits keep a share such as 33.3333333333333 close to its double, while whole
// numbers stay short: 100 is written as "100".
QString number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

namespace Qti {

// Looks at the root alone; a malformed item is found when readDocument loads it.
bool recognisesItem(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("assessmentItem");
    }
    return false;
}

// A single item becomes a quiz of at most one question, with the item's title. If the item has no
// choiceInteraction, error stays empty and the quiz has a report line but no question.
ReadResult read(const QByteArray &bytes)
{
    if (ZipArchive::looksLikeZip(bytes))
        return readPackage(bytes);
    ReadResult result;
    QString error;
    const std::shared_ptr<XmlElement> item
        = readDocument(bytes, QStringLiteral("assessmentItem"), &error);
    if (!item) {
        result.error = error;
        return result;
    }
    result.quiz.title = item->attribute(QStringLiteral("title")).trimmed();
    // There is no path to name, so the line of the root element takes its place in the report.
    readItem(*item, QStringLiteral("line %1").arg(item->line), &result.quiz);
    return result;
}

// n counts from 1. Manifest, test and archive all take the path from here, which keeps their
// references in step.
QString itemPath(int n)
{
    return QStringLiteral("items/item%1.xml").arg(n);
}

// Writes one question as a choice item: the declaration with right answers and points, the score,
// the body, then the template that ties them together. n is the question's position in the quiz,
// with left-out ones counted.
QByteArray writeItem(const Question &question, int n)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("assessmentItem"));
    writeNamespaces(xml,
                    QStringLiteral("http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("item%1").arg(n));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("Question %1").arg(n));
    xml.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));

    xml.writeStartElement(QStringLiteral("responseDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    // Multiple even when one answer is right. Together with maxChoices 0, which sets no limit in
    // QTI, a candidate may tick several choices and their mapped points add up.
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("multiple"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
    bool anyCorrect = false;
    for (const Answer &a : question.answers)
        anyCorrect = anyCorrect || a.points > 0;
    // Left out when no answer has positive points, since QTI wants at least one value in a
    // correctResponse.
    if (anyCorrect) {
        xml.writeStartElement(QStringLiteral("correctResponse"));
        for (int i = 0; i < question.answers.size(); ++i) {
            if (question.answers.at(i).points > 0)
                xml.writeTextElement(QStringLiteral("value"), choiceId(question.answers.at(i), i));
        }
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("mapping"));
    xml.writeAttribute(QStringLiteral("defaultValue"), QStringLiteral("0"));
    // Each answer gets an entry, also one with 0 or negative points, so that readItem finds the
    // points of every choice by its identifier. They are written as points, not as a share of the
    // question.
    for (int i = 0; i < question.answers.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("mapEntry"));
        xml.writeAttribute(QStringLiteral("mapKey"), choiceId(question.answers.at(i), i));
        xml.writeAttribute(QStringLiteral("mappedValue"), number(question.answers.at(i).points));
    }
    xml.writeEndElement(); // mapping
    xml.writeEndElement(); // responseDeclaration

    xml.writeStartElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    xml.writeStartElement(QStringLiteral("defaultValue"));
    xml.writeTextElement(QStringLiteral("value"), QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("itemBody"));
    xml.writeStartElement(QStringLiteral("choiceInteraction"));
    xml.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
    xml.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("maxChoices"), QStringLiteral("0"));
    // The question's text goes into the prompt, which shownMarkup puts back where the interaction
    // stands when the item is read.
    xml.writeStartElement(QStringLiteral("prompt"));
    writeInline(xml, question.text);
    xml.writeEndElement();
    for (int i = 0; i < question.answers.size(); ++i) {
        xml.writeStartElement(QStringLiteral("simpleChoice"));
        xml.writeAttribute(QStringLiteral("identifier"), choiceId(question.answers.at(i), i));
        writeInline(xml, question.answers.at(i).text);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // choiceInteraction
    xml.writeEndElement(); // itemBody

    xml.writeEmptyElement(QStringLiteral("responseProcessing"));
    xml.writeAttribute(QStringLiteral("template"), MapResponse);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Writes one part with one section that refers to the items in the quiz's order. Questions with
// too few answers are skipped without a word, since writePackage reports them.
QByteArray writeTest(const Quiz &quiz)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("assessmentTest"));
    writeNamespaces(xml,
                    QStringLiteral("http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("test"));
    xml.writeAttribute(QStringLiteral("title"), quiz.title);

    xml.writeStartElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("testPart"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("part1"));
    xml.writeAttribute(QStringLiteral("navigationMode"), QStringLiteral("nonlinear"));
    xml.writeAttribute(QStringLiteral("submissionMode"), QStringLiteral("simultaneous"));
    xml.writeStartElement(QStringLiteral("assessmentSection"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("section1"));
    xml.writeAttribute(QStringLiteral("title"), quiz.title);
    xml.writeAttribute(QStringLiteral("visible"), QStringLiteral("true"));
    // The notes become a rubric, which is where readPackage collects them from; without notes no
    // empty block is written.
    if (!quiz.notes.isEmpty()) {
        xml.writeStartElement(QStringLiteral("rubricBlock"));
        xml.writeAttribute(QStringLiteral("view"), QStringLiteral("candidate"));
        xml.writeStartElement(QStringLiteral("p"));
        writeInline(xml, quiz.notes);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    for (int i = 0; i < quiz.questions.size(); ++i) {
        // The same check as in writeManifest and writePackage. If it differed in one of them, the
        // test could refer to an item that the package lacks.
        if (!hasEnoughAnswers(Format::Qti, quiz.questions.at(i)))
            continue;
        xml.writeEmptyElement(QStringLiteral("assessmentItemRef"));
        xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("item%1").arg(i + 1));
        xml.writeAttribute(QStringLiteral("href"), itemPath(i + 1));
    }
    xml.writeEndElement(); // assessmentSection
    xml.writeEndElement(); // testPart

    // The test's score is the sum of the items' scores.
    xml.writeStartElement(QStringLiteral("outcomeProcessing"));
    // testVariables gathers SCORE from the items, sum adds them up, and the result goes into the
    // test's own SCORE declared above. Items scored 100 and 50 give 150.
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeStartElement(QStringLiteral("sum"));
    xml.writeEmptyElement(QStringLiteral("testVariables"));
    xml.writeAttribute(QStringLiteral("variableIdentifier"), QStringLiteral("SCORE"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Lists the test first, with a dependency for each of its items, then each item as a resource of
// its own. The identifiers must match: a dependency on "item3" points at the resource "item3".
QByteArray writeManifest(const Quiz &quiz)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest"));
    xml.writeDefaultNamespace(ContentNamespace);
    xml.writeNamespace(SchemaInstance, QStringLiteral("xsi"));
    xml.writeAttribute(SchemaInstance, QStringLiteral("schemaLocation"),
                       ContentNamespace
                           + QStringLiteral(" http://www.imsglobal.org/xsd/imscp_v1p1.xsd"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("manifest"));
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("organizations"));
    xml.writeStartElement(QStringLiteral("resources"));

    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("test"));
    xml.writeAttribute(QStringLiteral("type"), TestType);
    xml.writeAttribute(QStringLiteral("href"), QStringLiteral("test.xml"));
    xml.writeEmptyElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("href"), QStringLiteral("test.xml"));
    for (int i = 0; i < quiz.questions.size(); ++i) {
        if (!hasEnoughAnswers(Format::Qti, quiz.questions.at(i)))
            continue;
        xml.writeEmptyElement(QStringLiteral("dependency"));
        xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("item%1").arg(i + 1));
    }
    xml.writeEndElement();

    for (int i = 0; i < quiz.questions.size(); ++i) {
        if (!hasEnoughAnswers(Format::Qti, quiz.questions.at(i)))
            continue;
        xml.writeStartElement(QStringLiteral("resource"));
        xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("item%1").arg(i + 1));
        xml.writeAttribute(QStringLiteral("type"), ItemType);
        xml.writeAttribute(QStringLiteral("href"), itemPath(i + 1));
        xml.writeEmptyElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("href"), itemPath(i + 1));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // resources
    xml.writeEndElement(); // manifest
    xml.writeEndDocument();
    return out;
}

// Puts the package together and names each left-out question in *report, which must not be null.
// Numbers are not closed up: with question 2 of 3 left out, the archive holds items/item1.xml and
// items/item3.xml, the names that manifest and test refer to.
QByteArray writePackage(const Quiz &quiz, QStringList *report, QString *error, int *written)
{
    QList<ZipArchive::Entry> entries;
    entries.append({ QStringLiteral("imsmanifest.xml"), writeManifest(quiz) });
    // The name must stay the same as the href that writeManifest gives for the test.
    entries.append({ QStringLiteral("test.xml"), writeTest(quiz) });
    int count = 0;
    for (int i = 0; i < quiz.questions.size(); ++i) {
        const Question &question = quiz.questions.at(i);
        if (!hasEnoughAnswers(Format::Qti, question)) {
            report->append(tooFewAnswersText(Format::Qti, question, i + 1));
            continue;
        }
        entries.append({ itemPath(i + 1), writeItem(question, i + 1) });
        ++count;
    }
    // Set before the archive is built, so the count is there even if that last step fails.
    if (written)
        *written = count;
    return ZipArchive::write(entries, error);
}

} // namespace Qti
