/*
 * Turns the records of a results file into the figures of a report, and reads the test file that
 * supplies the points. build sorts the rows into versions by the SHA-256 of their test, then
 * figure works out each version on its own, with pointsEarned checking rows against the test and
 * summarise and correlation doing the arithmetic. Rows refused at either stage join one list of
 * damage, put into line order at the end. Without a test, a version gets only its summary and the
 * counts of circled answers.
 */
#include "resultsreport.h"

#include "testfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace ResultsReport {

namespace {

// The reasons a person reads. The damage found in a results file and the flags are worded
// both ways: in English, as --json and --csv give them to scripts, and translated.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ResultsReport)
};

// One empty field is taken for a blank line, which build skips without calling it damaged.
bool isBlank(const QStringList &fields)
{
    return fields.size() == 1 && fields.first().isEmpty();
}

Summary summarise(const QVector<Attempt> &attempts)
{
    Summary s;
    s.count = int(attempts.size());
    if (attempts.isEmpty())
        return s;
    std::vector<double> values;
    values.reserve(size_t(attempts.size()));
    for (const Attempt &a : attempts)
        values.push_back(a.percentage);
    // Sorting gives the median and both ends: 40, 60, 70, 90 has the median (60 + 70) / 2 = 65,
    // and 40, 60, 70 has values[1] = 60.
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const double v : values)
        sum += v;
    s.mean = sum / double(values.size());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.lowest = values.front();
    s.highest = values.back();
    return s;
}

// Pearson's correlation of two equally long lists, from -1 to 1. For x = 0, 1, 2 and y = 1, 1, 4
// the means are 1 and 2, sxy is 3, sxx 2 and syy 6, which gives 3 / sqrt(12), about 0.87.
std::optional<double> correlation(const std::vector<double> &x, const std::vector<double> &y)
{
    const size_t n = x.size();
    if (n < 2)
        return std::nullopt;
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Everyone earned the same on one side: no correlation to speak of.
    if (sxx <= 1e-12 || syy <= 1e-12)
        return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

// Points a row earned on each question, or the reason it does not fit the test.
bool pointsEarned(const ResultRow &row, const TestKey &test, std::vector<int> *earned, int line,
                  Csv::Problem *why)
{
    earned->assign(size_t(row.questionCount), 0);
    int total = 0;
    for (int q = 0; q < row.questionCount; ++q) {
        for (const QChar c : row.chosen.at(q)) {
            // 'c' becomes index 2. The letter is used unchecked, so it must lie in 'a' to 'e', and
            // the row may not have more questions than the test, which build ensures beforehand.
            const int i = c.unicode() - 'a';
            const TestAnswer &answer = test.questions.at(q).answers[size_t(i)];
            if (!answer.present) {
                *why = Csv::problemAt(
                    line,
                    QT_TRANSLATE_NOOP("ResultsCsv",
                                      "q%1 has answer %2 chosen, which the test does not have"),
                    [&](const QString &t) { return t.arg(q + 1).arg(c); });
                return false;
            }
            (*earned)[size_t(q)] += answer.points;
        }
        total += (*earned)[size_t(q)];
    }
    // Chosen answers worth 2 and 3 with a score of 4 give a total of 5, and the row is refused.
    if (total != row.score) {
        *why = Csv::problemAt(
            line,
            QT_TRANSLATE_NOOP("ResultsCsv",
                              "score %1 is not what the answers chosen are worth (%2)"),
            [&](const QString &t) { return t.arg(row.score).arg(total); });
        return false;
    }
    return true;
}

// Needs all rows of the version collected. Rows that do not fit the test are dropped first, so
// that the summary, the counts and the figures per question rest on the same attempts.
void figure(Version &version, QVector<Csv::Problem> &damaged)
{
    const int count = version.questionCount;
    version.questions.resize(count);
    for (int q = 0; q < count; ++q)
        version.questions[q].number = q + 1;

    std::vector<std::vector<int>> earned; // per attempt, per question
    if (version.test) {
        QVector<Attempt> fitting;
        for (const Attempt &a : std::as_const(version.attempts)) {
            std::vector<int> points;
            Csv::Problem why;
            if (pointsEarned(a.row, *version.test, &points, a.line, &why)) {
                // A row enters both lists or neither, so earned[i] stays the points of
                // version.attempts[i].
                fitting.append(a);
                earned.push_back(std::move(points));
            } else {
                damaged.append(why);
            }
        }
        version.attempts = fitting;
    }
    version.summary = summarise(version.attempts);

    for (const Attempt &a : std::as_const(version.attempts)) {
        for (int q = 0; q < count; ++q) {
            for (const QChar c : a.row.chosen.at(q))
                ++version.questions[q].chosen[size_t(c.unicode() - 'a')];
        }
    }
    if (!version.test)
        return;

    const size_t n = earned.size();
    std::vector<double> totals(n, 0);
    for (size_t i = 0; i < n; ++i) {
        for (const int p : earned[i])
            totals[i] += p;
    }
    for (int q = 0; q < count; ++q) {
        QuestionFigures &f = version.questions[q];
        const TestQuestion &tq = version.test->questions.at(q);
        f.pointsKnown = true;
        f.greatestPoints = tq.greatestPoints();
        std::vector<double> onQuestion(n), onOthers(n);
        double sum = 0;
        for (size_t i = 0; i < n; ++i) {
            onQuestion[i] = earned[i][size_t(q)];
            // The question's own points are taken out of the total, or it would be correlated
            // partly with itself. In a test of one question the rest is 0 for everyone, so
            // discrimination stays unset.
            onOthers[i] = totals[i] - onQuestion[i];
            sum += onQuestion[i];
        }
        f.meanPoints = n ? sum / double(n) : 0;
        // A higher value means an easier question: a mean of 1.5 out of 2 points gives 0.75. It
        // stays unset without rows, or where no points can be earned and the division would be by
        // 0.
        if (n && f.greatestPoints > 0)
            f.difficulty = f.meanPoints / f.greatestPoints;
        f.discrimination = correlation(onQuestion, onOthers);
        // Each flag in English for scripts and translated for the text a person reads.
        const auto flag = [&f](const char *text, const auto &...arguments) {
            f.flags.append(QString::fromLatin1(text).arg(arguments...));
            f.flagTexts.append(Texts::tr(text).arg(arguments...));
        };
        if (f.discrimination && *f.discrimination < LowDiscrimination)
            flag(QT_TRANSLATE_NOOP("ResultsReport", "discrimination %1 is below %2"),
                 QString::number(*f.discrimination, 'f', 2),
                 QString::number(LowDiscrimination, 'f', 1));
        if (n) {
            for (int i = 0; i < 5; ++i) {
                if (tq.answers[size_t(i)].present && f.chosen[size_t(i)] == 0)
                    flag(QT_TRANSLATE_NOOP("ResultsReport", "nobody circled answer %1"),
                         QString(QLatin1Char(char('a' + i))));
            }
        }
    }
}

} // namespace

// Points of 3, -1 and 2 give 5: an answer that costs points does not lower what can be earned.
int TestQuestion::greatestPoints() const
{
    int sum = 0;
    for (const TestAnswer &a : answers) {
        if (a.present && a.points > 0)
            sum += a.points;
    }
    return sum;
}

bool loadTest(const QString &path, TestKey *key, QString *error)
{
    QFile file(path);
    if (!OpenTestFileForReading(file, error))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    const TestRecord header = TestRecord::fromBytes(bytes.constData(), bytes.size());
    if (!HasSignature(header)) {
        *error = Texts::tr("it is not a test file");
        return false;
    }
    if (header.number < 0 || header.number > TestFormat::MaxQuestions) {
        *error = Texts::tr("its header counts %1 questions").arg(header.number);
        return false;
    }
    TestKey k;
    k.path = path;
    // Hashed over the whole file as read, since build matches this text with the hash in each row.
    k.sha256 = ResultsCsv::sha256Text(bytes);
    const TestHeader h = TestHeader::from(header);
    k.title = h.title;
    k.greatestPoints = h.totalPoints;
    for (int q = 1; q <= header.number; ++q) {
        // Record 0 is the header, so question q, counted from 1, starts at q * RecordSize. Where
        // the file ends before that, a default record stands in and loading goes on.
        const qsizetype at = qsizetype(q) * TestFormat::RecordSize;
        const TestRecord record = at < bytes.size()
            ? TestRecord::fromBytes(bytes.constData() + at, bytes.size() - at)
            : TestRecord();
        TestQuestion question;
        question.text = record.textValue().trimmed();
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            const AnswerSlot &slot = record.slots[size_t(i)];
            TestAnswer &answer = question.answers[size_t(i)];
            answer.present = !slot.isEmptyAnswer();
            answer.text = slot.textValue().trimmed();
            // Taken into the answers' range as the exam takes them when it scores, so that a
            // damaged file's row still adds up to the score its candidate was shown.
            answer.points = answer.present
                ? qBound(int(TestFormat::MinPoints), int(slot.points), int(TestFormat::MaxPoints))
                : 0;
        }
        k.questions.append(question);
    }
    *key = k;
    return true;
}

double percentageValue(const QString &text)
{
    QString number = text;
    number.chop(1);
    number[number.size() - 3] = QLatin1Char('.');
    return number.toDouble();
}

Report build(const Csv::Contents &csv, const TestKey *test)
{
    Report report;
    report.damaged = csv.problems;
    QHash<QString, int> versionOf;
    if (test) {
        Version v;
        v.sha256 = test->sha256;
        v.title = test->title;
        v.questionCount = int(test->questions.size());
        v.greatestPoints = test->greatestPoints;
        // Only the pointer is kept, so the test must outlive the report.
        v.test = test;
        versionOf.insert(v.sha256, 0);
        report.versions.append(v);
    }
    QString latest;
    for (const Csv::Record &record : csv.records) {
        if (isBlank(record.fields) || ResultsCsv::isHeaderRow(record.fields))
            continue;
        Attempt attempt;
        attempt.line = record.line;
        Csv::Problem why{ record.line, QString(), QString() };
        if (!ResultsCsv::rowFromFields(record.fields, &attempt.row, &why.reason,
                                       &why.shownReason)) {
            report.damaged.append(why);
            continue;
        }
        attempt.percentage = percentageValue(attempt.row.percentage);
        auto found = versionOf.constFind(attempt.row.testSha256);
        int index;
        if (found == versionOf.constEnd()) {
            Version v;
            v.sha256 = attempt.row.testSha256;
            v.title = attempt.row.title;
            v.questionCount = attempt.row.questionCount;
            v.greatestPoints = attempt.row.greatestPoints;
            index = int(report.versions.size());
            versionOf.insert(v.sha256, index);
            report.versions.append(v);
        } else {
            index = *found;
        }
        // Taken after the append above, which may move the versions in memory and leave an earlier
        // reference dangling.
        Version &v = report.versions[index];
        // The given test, or else a version's first row, sets the counts that its rows must match.
        // figure relies on this when it indexes each row's answers by question.
        if (attempt.row.questionCount != v.questionCount
            || attempt.row.greatestPoints != v.greatestPoints) {
            report.damaged.append(Csv::problemAt(
                record.line,
                QT_TRANSLATE_NOOP("ResultsCsv",
                                  "has %1 questions worth %2, where its test has %3 worth %4"),
                [&](const QString &t) {
                    return t.arg(attempt.row.questionCount)
                        .arg(attempt.row.greatestPoints)
                        .arg(v.questionCount)
                        .arg(v.greatestPoints);
                }));
            continue;
        }
        // Set only after the checks, so that a damaged last row does not decide which version is
        // reported on.
        latest = v.sha256;
        v.attempts.append(attempt);
    }
    if (!test && !latest.isEmpty()) {
        const int at = versionOf.value(latest);
        // The move shifts other versions, so the positions in versionOf may no longer be used
        // after it.
        report.versions.move(at, 0);
    }
    for (Version &v : report.versions)
        figure(v, report.damaged);
    // Sorted only now because figure adds damage too; being stable, it keeps problems of one line
    // in the order found.
    std::stable_sort(report.damaged.begin(), report.damaged.end(),
                     [](const Csv::Problem &a, const Csv::Problem &b) { return a.line < b.line; });
    return report;
}

} // namespace ResultsReport
