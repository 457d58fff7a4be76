#pragma once
// Where a new SOAP header finds the logged-in user's name ("LoginUser").
//
// The current-user holder installs a provider that returns its user record's YHDH; until then,
// and before any login, the name is "".

#include <functional>
#include <string>

namespace service {

// Installs the function that gives the logged-in user's YHDH. Thread-safe; the function itself
// must be safe to call from any thread. An empty function removes it.
void setLoginUserProvider(std::function<std::string()> provider);

// The logged-in user's YHDH, or "" when no provider is installed.
std::string currentLoginUser();

} // namespace service
