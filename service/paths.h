#pragma once
// Folders of the application that the service layer writes to. The platform layer knows where
// they are and hands them in, so this layer stays free of any user-interface library.

#include <cstdint>
#include <functional>
#include <string>

namespace service {

// Installs the function that gives the documents directory (a per-user application folder).
// Thread-safe; replaces any earlier provider. An empty function removes it.
void setDocumentsDirectoryProvider(std::function<std::string()> provider);

// The documents directory as the provider gives it, or "" when no provider is installed. The
// provider is asked once: later calls give its first non-empty answer until another provider is
// installed, so a call costs no look-up of the folder.
std::string documentsDirectory();

// The documents directory with the number of providers installed before the one that gave it, so
// that what is kept of a file in that folder can tell when the folder has changed.
std::string documentsDirectory(std::uint64_t &generation);

} // namespace service
