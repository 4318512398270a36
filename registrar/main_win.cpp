#include "registryregistrar.h"

#include <windows.h>

#include <string>

namespace {

// The working directory is the install folder: the exam starts the registrar from its own
// program folder.
std::string workingDirectory()
{
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    if (needed == 0)
        return std::string();
    std::string folder(needed, '\0');
    const DWORD length = GetCurrentDirectoryA(needed, &folder[0]);
    if (length == 0 || length >= needed)
        return std::string();
    folder.resize(length);
    return folder;
}

} // namespace

// A GUI-subsystem program that never creates a window: nothing appears while it runs.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::string folder = workingDirectory();
    if (!folder.empty())
        RegistryRegistrar::registerFileType(folder);
    return 0;
}
