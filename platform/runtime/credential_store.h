#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {

// The protected credential store: secrets kept by the desktop for the application, each under a
// service name and an account name. When no store is reachable, nothing is kept: reads give no
// value and writes answer false; a secret is never written to a file instead. Thread-safe.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // The store the application uses: the desktop's Secret Service unless replaced.
    static CredentialStore &shared();
    // Replaces the shared store (tests install an in-memory one); null goes back to the default.
    static void setShared(std::shared_ptr<CredentialStore> store);

    // Stores `secret` (UTF-8), replacing an earlier one. False when the store did not take it.
    virtual bool setPassword(const std::string &service, const std::string &account, const std::string &secret) = 0;
    // The stored secret, or no value when there is none or the store cannot be reached.
    virtual std::optional<std::string> password(const std::string &service, const std::string &account) = 0;
    // Deletes the secret. True when none is stored afterwards.
    virtual bool remove(const std::string &service, const std::string &account) = 0;
};

} // namespace ui
