// quizzano_helptexts OUT.cpp PAGE.html...
// Writes the messages of the help pages as a C++ file for lupdate, which reads no HTML: one
// QT_TRANSLATE_NOOP per block, in the context of the page's file name.
#include "helppages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + bytes + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: quizzano_helptexts OUT.cpp [PAGE.html...]\n", stderr);
        return 2;
    }
    QByteArray out
        = "// Written by quizzano_helptexts from the help pages: their messages, for lupdate.\n"
          "#include <QtGlobal>\n\n"
          "[[maybe_unused]] static const char *const helpTexts[] = {\n";
    for (int i = 2; i < argc; ++i) {
        QFile page(QString::fromLocal8Bit(argv[i]));
        if (!page.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "quizzano_helptexts: %s cannot be read\n", argv[i]);
            return 1;
        }
        const QByteArray context = quoted(QFileInfo(page.fileName()).fileName());
        for (const QString &text : HelpPages::texts(QString::fromUtf8(page.readAll())))
            out += "    QT_TRANSLATE_NOOP(" + context + ", " + quoted(text) + "),\n";
    }
    out += "    nullptr,\n};\n";
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "quizzano_helptexts: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
