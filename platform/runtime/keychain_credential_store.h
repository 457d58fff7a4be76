#pragma once

#include <mutex>
#include <string>

#include "platform/runtime/credential_store.h"

namespace ui {

// The desktop's Secret Service (through QtKeychain), the store of the application. The store's
// jobs run on one worker thread of the layer with its own event loop; each call waits for its
// answer at most timeoutMs, so neither the caller's event loop is re-entered nor does a call
// block for ever. With no application object, no session bus or no keyring, reads give nothing
// and writes answer false. The secret is never written anywhere else (no plain-text fallback).
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(int timeoutMs = 5000);

    bool setPassword(const std::string &service, const std::string &account, const std::string &secret) override;
    std::optional<std::string> password(const std::string &service, const std::string &account) override;
    bool remove(const std::string &service, const std::string &account) override;

    // The error text of the last failed call ("" after a success), never the secret.
    std::string lastError() const;

private:
    void setLastError(const std::string &error);

    int m_timeoutMs;
    mutable std::mutex m_mutex;
    std::string m_lastError;
};

} // namespace ui
