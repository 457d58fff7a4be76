#include "service/paths.h"

#include <memory>
#include <mutex>

namespace service {

namespace {

struct DocumentsSlot
{
    std::mutex mutex;
    std::shared_ptr<const std::function<std::string()>> provider;
    std::uint64_t generation = 0;
    std::string folder; // the provider's answer, once it gave one
};

DocumentsSlot &documentsSlot()
{
    // Never destroyed: background work may still ask for the folder while the process ends.
    static auto *slot = new DocumentsSlot;
    return *slot;
}

} // namespace

void setDocumentsDirectoryProvider(std::function<std::string()> provider)
{
    auto p = provider ? std::make_shared<const std::function<std::string()>>(std::move(provider)) : nullptr;
    DocumentsSlot &slot = documentsSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.provider = std::move(p);
    slot.folder.clear();
    ++slot.generation;
}

std::string documentsDirectory(std::uint64_t &generation)
{
    DocumentsSlot &slot = documentsSlot();
    std::shared_ptr<const std::function<std::string()>> provider;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        generation = slot.generation;
        if (!slot.folder.empty() || !slot.provider)
            return slot.folder;
        provider = slot.provider;
    }
    // Asked outside the lock: the provider may take its time (it may make the folder).
    std::string folder = (*provider)();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (slot.generation == generation && slot.folder.empty())
        slot.folder = folder;
    return folder;
}

std::string documentsDirectory()
{
    std::uint64_t generation = 0;
    return documentsDirectory(generation);
}

} // namespace service
