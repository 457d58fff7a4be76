#include "service/login_user.h"

#include "service/provider_slot.h"

namespace service {

namespace {

detail::ProviderSlot &loginUserSlot()
{
    // Never destroyed: headers are built on background threads that may outlive static destruction.
    static auto *slot = new detail::ProviderSlot;
    return *slot;
}

} // namespace

void setLoginUserProvider(std::function<std::string()> provider)
{
    loginUserSlot().set(std::move(provider));
}

std::string currentLoginUser()
{
    return loginUserSlot().get();
}

} // namespace service
