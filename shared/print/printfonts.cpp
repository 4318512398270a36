#include "printfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Print {

namespace {

QString loadedFamily()
{
    // The faces are compiled in when the build found them; otherwise the system's copy of
    // the same family is asked for.
    static const QString family = [] {
        QString name = QStringLiteral("DejaVu Sans");
        for (const char *file : { ":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf" }) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                name = families.first();
        }
        return name;
    }();
    return family;
}

} // namespace

QFont printFont(qreal pointSize, bool bold)
{
    QFont font(loadedFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // No shaping, hence no ligatures: a PDF keeps "fi" as one glyph that reads back as
    // U+FB01, and a search for "Pacific" in it would miss the word.
    font.setStyleHint(QFont::SansSerif,
                      QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

} // namespace Print
