#include "registryregistrar.h"

#include "registrartexts.h"

#include <windows.h>

#include <vector>

namespace RegistryRegistrar {

namespace {

using RegistrarTexts::Style;

// The import of a few keys takes a moment; the bound only keeps a stuck editor from keeping
// the registrar alive for good.
constexpr DWORD EditorWaitMilliseconds = 60000;

bool isFile(const std::string &path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The registry editor is named by its full path in the Windows folder: a bare "regedit.exe"
// is looked for in the registrar's own folder first, so a file of that name beside the
// programs would run instead. The command line itself stays the usual one.
std::string editorProgram()
{
    char folder[MAX_PATH];
    const UINT length = GetSystemWindowsDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    return RegistrarTexts::plainFolderPrefix(std::string(folder, length), Style::Windows)
        + "regedit.exe";
}

void importScript(const std::string &installFolder)
{
    // Without the script (a second run) the editor would have nothing to import and might
    // say so in a window of its own.
    if (!isFile(RegistrarTexts::scriptPath(installFolder, Style::Windows)))
        return;
    const std::string program = editorProgram();
    if (program.empty())
        return;
    const std::string command = RegistrarTexts::editorCommand(installFolder);
    std::vector<char> commandLine(command.begin(), command.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return;
    // The keys are opened, not created, and the script is deleted afterwards: both need the
    // import to be over.
    WaitForSingleObject(process.hProcess, EditorWaitMilliseconds);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void setDefaultValue(const char *keyPath, const std::string &value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

} // namespace

void registerFileType(const std::string &installFolder)
{
    importScript(installFolder);
    setDefaultValue(RegistrarTexts::OpenCommandKey,
                    RegistrarTexts::openCommandValue(installFolder, Style::Windows));
    setDefaultValue(RegistrarTexts::EditCommandKey,
                    RegistrarTexts::editCommandValue(installFolder, Style::Windows));
    setDefaultValue(RegistrarTexts::DefaultIconKey,
                    RegistrarTexts::defaultIconValue(installFolder, Style::Windows));
    DeleteFileA(RegistrarTexts::scriptPath(installFolder, Style::Windows).c_str());
}

} // namespace RegistryRegistrar
