#include "service/paths.h"

#include "service/provider_slot.h"

namespace service {

namespace {

detail::ProviderSlot &documentsSlot()
{
    // Never destroyed: background work may still ask for the folder while the process ends.
    static auto *slot = new detail::ProviderSlot;
    return *slot;
}

} // namespace

void setDocumentsDirectoryProvider(std::function<std::string()> provider)
{
    documentsSlot().set(std::move(provider));
}

std::string documentsDirectory()
{
    return documentsSlot().get();
}

} // namespace service
