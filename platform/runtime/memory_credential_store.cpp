/*
 * Keeps secrets in a map keyed by the pair of service and account, with one mutex guarding both
 * the map and the reachable flag.
 */
#include "platform/runtime/memory_credential_store.h"

namespace ui {

bool MemoryCredentialStore::setPassword(
    const std::string &service, const std::string &account, const std::string &secret)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_reachable) {
        return false;
    }
    // Overwrites the secret already held for the same pair.
    m_secrets[{service, account}] = secret;
    return true;
}

std::optional<std::string> MemoryCredentialStore::password(const std::string &service, const std::string &account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_reachable) {
        return std::nullopt;
    }
    const auto found = m_secrets.find({service, account});
    if (found == m_secrets.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryCredentialStore::remove(const std::string &service, const std::string &account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_reachable) {
        return false;
    }
    // Erasing an absent pair still answers true, as the keychain store does.
    m_secrets.erase({service, account});
    return true;
}

// Leaves the secrets in place, so they can be read again once the store is reachable.
void MemoryCredentialStore::setReachable(bool reachable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reachable = reachable;
}

// Resets the whole store: a store switched to unreachable becomes reachable again too.
void MemoryCredentialStore::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_secrets.clear();
    m_reachable = true;
}

int MemoryCredentialStore::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_secrets.size());
}

} // namespace ui
