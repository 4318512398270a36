#include "registrartexts.h"

namespace RegistrarTexts {

const char *const OpenCommandKey = "TestFile\\shell\\Open\\command";
const char *const EditCommandKey = "TestFile\\shell\\Edit\\command";
const char *const DefaultIconKey = "TestFile\\DefaultIcon";

const char *const MimeType = "application/x-quizzano-test";
const char *const MimeIconName = "application-x-quizzano-test";
const char *const IconFileName = "application-x-quizzano-test.svg";
// xdg-utils before 1.2 cannot follow an Exec value whose program is quoted back to its
// program, so `xdg-mime query default` falls back to the first entry listed for the type in
// mimeinfo.cache, which update-desktop-database sorts by name: the exam's entry must sort
// before the composer's.
const char *const ExamEntryName = "quizzano-exam.desktop";
const char *const ComposerEntryName = "quizzano-write.desktop";

namespace {

char separator(Style style)
{
    return style == Style::Windows ? '\\' : '/';
}

std::string quotedProgram(const std::string &folder, const std::string &baseName, Style style)
{
    return quotedFolderPrefix(folder, style) + programFile(baseName, style) + '"';
}

// Letters, digits and / - _ . mean nothing to a desktop or a shell.
bool needsNoQuotes(const std::string &path)
{
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.';
        if (!plain)
            return false;
    }
    return !path.empty();
}

std::string execValue(const std::string &folder, const std::string &baseName)
{
    const Style style = Style::Freedesktop;
    const std::string program = plainFolderPrefix(folder, style) + programFile(baseName, style);
    // The plain xdg-open of desktops without GNOME or KDE takes the Exec value's first word
    // as the program, quotes and all, and cannot start a quoted one.
    return (needsNoQuotes(program) ? program : quotedExecArgument(program)) + " %f";
}

} // namespace

std::string quotedFolderPrefix(const std::string &folder, Style style)
{
    std::string prefix = folder;
    if (style == Style::Freedesktop || prefix.empty() || prefix.front() != '"')
        prefix.insert(prefix.begin(), '"');
    // A drive root (C:\) or the root (/) already ends with the separator; the length of the
    // text alone would double it for a quoted root such as "C:\.
    if (prefix.back() != separator(style))
        prefix += separator(style);
    return prefix;
}

std::string plainFolderPrefix(const std::string &folder, Style style)
{
    return quotedFolderPrefix(folder, style).substr(1);
}

std::string programFile(const std::string &baseName, Style style)
{
    return style == Style::Windows ? baseName + ".exe" : baseName;
}

std::string scriptName(Style style)
{
    return style == Style::Windows ? "Quizzano.reg" : "quizzano-test.xml";
}

std::string scriptPath(const std::string &folder, Style style)
{
    return plainFolderPrefix(folder, style) + scriptName(style);
}

std::string editorCommand(const std::string &folder)
{
    return "regedit.exe /s " + quotedFolderPrefix(folder, Style::Windows)
        + scriptName(Style::Windows) + '"';
}

std::string openCommandValue(const std::string &folder, Style style)
{
    if (style == Style::Freedesktop)
        return execValue(folder, "QuizzanE");
    return quotedProgram(folder, "QuizzanE", style) + " \"%1\"";
}

std::string editCommandValue(const std::string &folder, Style style)
{
    if (style == Style::Freedesktop)
        return execValue(folder, "QuizzanC");
    return quotedProgram(folder, "QuizzanC", style) + " \"%1\"";
}

std::string defaultIconValue(const std::string &folder, Style style)
{
    if (style == Style::Freedesktop)
        return plainFolderPrefix(folder, style) + IconFileName;
    return plainFolderPrefix(folder, style) + programFile("QuizzanE", style) + ",0";
}

std::string quotedExecArgument(const std::string &argument)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        // A literal % would otherwise be read as the start of a field code.
        if (c == '%')
            quoted += '%';
    }
    return quoted + '"';
}

std::string desktopEntryValue(const std::string &value)
{
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace RegistrarTexts
