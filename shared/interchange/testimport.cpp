/*
 * Recognises the format of a file's bytes, has the matching reader build a Quiz, and fits that
 * Quiz into test records with their fixed widths and limits. importBytes runs the whole path;
 * fromQuiz does the fitting and can be called with a Quiz from elsewhere. What does not fit goes
 * through a Fitter, which writes a refusal in strict mode or a report line in lossy mode. The work
 * goes on after a refusal, so one run collects the problems of the whole test.
 */
#include "testimport.h"

#include "aiken.h"
#include "cp1252.h"
#include "fractions.h"
#include "gift.h"
#include "moodlexml.h"
#include "qti.h"
#include "testfile.h"
#include "ziparchive.h"

#include <algorithm>
#include <cmath>

using namespace Interchange;

namespace {

// Skips a UTF-8 byte-order mark and leading blanks. Empty or blank input gives false, as the bound
// is checked before each byte is read.
bool startsAsXml(const QByteArray &bytes)
{
    int i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size()
           && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r'
               || bytes.at(i) == '\n'))
        ++i;
    return i < bytes.size() && bytes.at(i) == '<';
}

// Checks one text against its field and, when lossy, makes it fit. Every problem becomes a
// refusal (not lossy) or a report line (lossy).
class Fitter
{
public:
    // Keeps only a pointer, so the result must outlive the Fitter.
    Fitter(bool lossy, TestImport::Result *result) : m_lossy(lossy), m_result(result) { }

    // Replaces characters first and measures afterwards, because a replacement can change the
    // length. The altered text is returned in strict mode too; there the refusal, not the return
    // value, tells that something was wrong.
    QString fit(const QString &where, const QString &text, int width)
    {
        if (fitsAsItIs(text, width))
            return text;
        QString out;
        out.reserve(text.size());
        QStringList missing;
        bool replaced = false;
        // Going by code points makes a surrogate pair one "?" instead of two. The 0xFFFF bound
        // must come before the cast to char16_t, which would otherwise turn U+10041 into "A"
        // (U+0041).
        for (const char32_t cp : text.toUcs4()) {
            if (cp != 0 && cp <= 0xFFFF && Cp1252::canEncode(QChar(char16_t(cp)))) {
                out.append(QChar(char16_t(cp)));
                continue;
            }
            replaced = true;
            out.append(u'?');
            const QString shown = cp == 0
                ? Wording::tr("a zero character")
                : QStringLiteral("\"%1\" (U+%2)")
                      .arg(QString::fromUcs4(&cp, 1),
                           QString::number(uint(cp), 16).toUpper().rightJustified(4, '0'));
            // Each character is named once, however often it occurs.
            if (!missing.contains(shown))
                missing.append(shown);
        }
        if (replaced)
            problem(where,
                    Wording::tr("Windows-1252 has no character for %1")
                        .arg(missing.join(QStringLiteral(", "))),
                    Wording::tr("replaced by \"?\""));
        const int length = storedLength(out);
        if (length > width) {
            problem(where,
                    Wording::tr("%1 characters long (a line break counts 2); the field holds %2")
                        .arg(length)
                        .arg(width),
                    Wording::tr("cut to %1").arg(width));
            // Cut without splitting the two bytes of a line break.
            int used = 0;
            // used counts stored bytes, keep counts characters. With width 5, "abcd\nx" reaches
            // used 4; the line break would make it 6, so the text is cut to "abcd", one short of
            // the width.
            int keep = 0;
            while (keep < out.size()) {
                const int cost = out.at(keep) == u'\n' ? 2 : 1;
                if (used + cost > width)
                    break;
                used += cost;
                ++keep;
            }
            out.truncate(keep);
        }
        return out;
    }

    // Text of printable ASCII and line breaks that is short enough, as most texts are.
    static bool fitsAsItIs(const QString &text, int width)
    {
        // False only sends the text down the slower path in fit, where it may still pass
        // unchanged, as an accented letter or a tab can. Each character costs at least 1, so a
        // size above the width settles it early.
        if (text.size() > width)
            return false;
        int length = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\n')
                length += 2;
            else if (u >= 0x20 && u < 0x7F)
                length += 1;
            else
                return false;
        }
        return length <= width;
    }

    void problem(const QString &where, const QString &what, const QString &lossyChange)
    {
        if (m_lossy)
            //: Where, what is wrong, and what the import changed about it.
            m_result->report.append(Wording::tr("%1: %2, %3").arg(where, what, lossyChange));
        else
            //: Where, and what is wrong.
            m_result->refusals.append(Wording::tr("%1: %2").arg(where, what));
    }

private:
    bool m_lossy;
    TestImport::Result *m_result;
};

} // namespace

namespace TestImport {

Format detect(const QByteArray &bytes)
{
    // The order matters: each test runs only when the ones before it have failed. Input that
    // starts with "<" is judged as XML alone and never tried as Aiken or GIFT.
    if (ZipArchive::looksLikeZip(bytes))
        return Format::Qti;
    if (startsAsXml(bytes)) {
        if (MoodleXml::recognises(bytes))
            return Format::MoodleXml;
        if (Qti::recognisesItem(bytes))
            return Format::Qti;
        return Format::Unknown;
    }
    const QString text = decodeText(bytes);
    if (Aiken::recognises(text))
        return Format::Aiken;
    if (Gift::recognises(text))
        return Format::Gift;
    return Format::Unknown;
}

Result fromQuiz(const Quiz &quiz, const Options &options)
{
    Result result;
    result.report = quiz.report;
    Fitter fitter(options.lossy, &result);

    // A title from the options wins and is taken untrimmed; the fallback serves only when both
    // that and the file's title are empty.
    QString title = options.title.isEmpty() ? quiz.title.trimmed() : options.title;
    if (title.isEmpty())
        title = options.fallbackTitle;
    result.title = fitter.fit(Wording::tr("the title"), title, TestFormat::AnswerWidth);
    result.notes = fitter.fit(Wording::tr("the notes"), quiz.notes, TestFormat::QuestionWidth);

    QVector<Question> questions = quiz.questions;
    if (questions.isEmpty())
        result.refusals.append(Wording::tr("the file holds no multiple-choice or true/false "
                                           "question"));
    if (questions.size() > TestFormat::MaxQuestions) {
        // The message needs the full size and the place of the first question left out, so it has
        // to be built before the resize.
        fitter.problem(Wording::tr("the test"),
                       Wording::tr("%1 questions; a test file holds at most %2")
                           .arg(questions.size())
                           .arg(TestFormat::MaxQuestions),
                       Wording::tr("questions %1 to %2 (from %3) left out")
                           .arg(TestFormat::MaxQuestions + 1)
                           .arg(questions.size())
                           .arg(questions.at(TestFormat::MaxQuestions).place));
        questions.resize(TestFormat::MaxQuestions);
    }

    for (int q = 0; q < questions.size(); ++q) {
        const Question &question = questions.at(q);
        const QString where
            = Wording::tr("%1 (question %2 of the test)").arg(question.place).arg(q + 1);
        TestRecord record;
        // Questions are numbered afresh from 1; the place in the file lives on only in the
        // messages.
        record.number = qint16(q + 1);
        record.setText(fitter.fit(where, question.text, TestFormat::QuestionWidth));

        // Points: percentages and mapped values as whole points of -99..100.
        QVector<int> points;
        for (int a = 0; a < question.answers.size(); ++a) {
            const double raw = question.answers.at(a).points;
            const int p = Fractions::toPoints(raw);
            // Only a value moved into the range is reported, not plain rounding: -100 becomes -99
            // and gets a line. The line goes straight to the report, so it is no refusal even in
            // strict mode. A value that is not finite is compared as 0.
            const double rounded = std::isfinite(raw) ? wholePoints(raw) : 0;
            if (rounded != p)
                result.report.append(Wording::tr("%1, answer %2: %3 is outside %4..%5, taken as %6")
                                         .arg(where, answerLetter(a), QString::number(raw))
                                         .arg(TestFormat::MinPoints)
                                         .arg(TestFormat::MaxPoints)
                                         .arg(p));
            points.append(p);
        }

        // The five answers with the highest points, in their order, when there are more.
        QVector<int> kept;
        for (int a = 0; a < question.answers.size(); ++a)
            kept.append(a);
        if (kept.size() > TestFormat::AnswerCount) {
            QVector<int> byPoints = kept;
            // Stable, so among equal points the later answers are dropped. Points 0, 100, 0, 0, 0,
            // 0 sort to indexes 1, 0, 2, 3, 4, 5; index 5 is dropped and named "f", and the sort
            // by index below restores 0 to 4.
            std::stable_sort(byPoints.begin(), byPoints.end(),
                             [&points](int x, int y) { return points.at(x) > points.at(y); });
            QVector<int> dropped = byPoints.mid(TestFormat::AnswerCount);
            byPoints.resize(TestFormat::AnswerCount);
            std::sort(byPoints.begin(), byPoints.end());
            std::sort(dropped.begin(), dropped.end());
            QStringList names;
            for (int a : dropped)
                names.append(answerLetter(a));
            fitter.problem(where,
                           Wording::tr("%1 answers; a question holds at most %2")
                               .arg(question.answers.size())
                               .arg(TestFormat::AnswerCount),
                           (names.size() == 1
                                ? Wording::tr("answer %1 (the lowest points) left out")
                                : Wording::tr("answers %1 (the lowest points) left out"))
                               .arg(names.join(QStringLiteral(", "))));
            kept = byPoints;
        }
        // Answers that name their positions, each a different one, take them; the others fill
        // positions a. to e. in order.
        bool ownPositions = !kept.isEmpty();
        // One bit for each slot already claimed. A single missing, out-of-range or repeated slot
        // makes all the answers of the question fall back to file order: slots 0, 2, 4 are kept as
        // a., c., e., while 0, 2, 2 become a., b., c.
        int taken = 0;
        for (int a : kept) {
            const int slot = question.answers.at(a).slot;
            if (slot < 0 || slot >= TestFormat::AnswerCount || (taken & (1 << slot)))
                ownPositions = false;
            else
                taken |= 1 << slot;
        }
        for (int i = 0; i < kept.size(); ++i) {
            const int a = kept.at(i);
            // Either way the index stays within the record: slots were checked above, and i is
            // below AnswerCount because kept was cut to it.
            const int at = ownPositions ? question.answers.at(a).slot : i;
            record.slots[at].setText(
                fitter.fit(Wording::tr("%1, answer %2").arg(where, answerLetter(a)),
                           question.answers.at(a).text, TestFormat::AnswerWidth));
            record.slots[at].points = qint16(points.at(a));
        }
        result.questions.append(record);
    }

    // Summed last, over the points as stored and the questions that were kept. Too high a total is
    // refused in lossy mode too, as is a file without questions, since no cut is made for either.
    result.totalPoints = SumOfPositivePoints(result.questions, int(result.questions.size()));
    if (result.totalPoints > TestFormat::MaxTotalPoints)
        result.refusals.append(Wording::tr("the positive points add up to %1; a test file holds "
                                           "at most %2")
                                   .arg(result.totalPoints)
                                   .arg(TestFormat::MaxTotalPoints));
    return result;
}

Result importBytes(const QByteArray &bytes, const Options &options)
{
    const Format format = detect(bytes);
    ReadResult read;
    switch (format) {
    case Format::MoodleXml:
        read = MoodleXml::read(bytes);
        break;
    case Format::Gift:
        read = Gift::read(bytes);
        break;
    case Format::Aiken:
        read = Aiken::read(bytes);
        break;
    case Format::Qti:
        read = Qti::read(bytes);
        break;
    case Format::Unknown: {
        Result result;
        result.error = Wording::tr("not Moodle XML, GIFT, Aiken or QTI 2.1");
        return result;
    }
    }
    // A file its reader rejects yields only the format and the error; nothing of its quiz or
    // report is passed on.
    if (!read.ok()) {
        Result result;
        result.format = format;
        result.error = read.error;
        return result;
    }
    Result result = fromQuiz(read.quiz, options);
    // fromQuiz does not know which format the quiz came from, so it is filled in here.
    result.format = format;
    return result;
}

} // namespace TestImport
