#pragma once
// A process-wide, replaceable text provider (internal to this layer).

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace service::detail {

// Holds one provider function; set and get are safe from any thread, and a call in progress keeps
// the function it started with alive even if another thread replaces it.
class ProviderSlot
{
public:
    void set(std::function<std::string()> provider)
    {
        auto p = provider ? std::make_shared<const std::function<std::string()>>(std::move(provider)) : nullptr;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_provider = std::move(p);
    }

    // The provider's text, or "" when none is installed.
    std::string get() const
    {
        std::shared_ptr<const std::function<std::string()>> p;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            p = m_provider;
        }
        return p ? (*p)() : std::string();
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const std::function<std::string()>> m_provider;
};

} // namespace service::detail
