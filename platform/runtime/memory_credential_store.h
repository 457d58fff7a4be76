#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "platform/runtime/credential_store.h"

namespace ui {

// A credential store in memory, for tests: what it keeps is lost with it. It can be switched
// to behave like an unreachable store.
class MemoryCredentialStore : public CredentialStore
{
public:
    bool setPassword(const std::string &service, const std::string &account, const std::string &secret) override;
    std::optional<std::string> password(const std::string &service, const std::string &account) override;
    bool remove(const std::string &service, const std::string &account) override;

    // While unreachable, reads give nothing and writes are refused.
    void setReachable(bool reachable);
    void clear();
    // How many secrets it holds.
    int count() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_secrets;
    bool m_reachable = true;
};

} // namespace ui
