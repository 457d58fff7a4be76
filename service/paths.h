#pragma once
// Folders of the application that the service layer writes to. The platform layer knows where
// they are and hands them in, so this layer stays free of any user-interface library.

#include <functional>
#include <string>

namespace service {

// Installs the function that gives the documents directory (a per-user application folder).
// Thread-safe; replaces any earlier provider. An empty function removes it.
void setDocumentsDirectoryProvider(std::function<std::string()> provider);

// The documents directory as the provider gives it, or "" when no provider is installed.
std::string documentsDirectory();

} // namespace service
