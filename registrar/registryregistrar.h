#pragma once

#include <string>

// The Windows registrar: imports the registry script delivered beside the programs, points the
// three TestFile values at the install folder and removes the script. Every failure is
// silent; a key that cannot be opened is left as it is and the next step runs.
namespace RegistryRegistrar {

// The whole run for the given install folder, in the order the steps depend on each other.
void registerFileType(const std::string &installFolder);

} // namespace RegistryRegistrar
