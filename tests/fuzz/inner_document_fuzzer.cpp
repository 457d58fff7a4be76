// The inner document alone ({"total": n, "rows": [...]}), carried as the "Message" of an accepted
// reply, so that mutations reach the rows without first having to stay a valid JSON text.
//
// Input: one byte choosing the reader (its position in the table of readers, modulo their
// number), then the inner document.
#include "fuzz_support.h"
#include "readers.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::installDemoSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Json::Value reply(Json::objectValue);
    reply["Code"] = "0";
    reply["Message"] = std::string(reinterpret_cast<const char *>(data) + 1, size - 1);
    fuzz::checkReader(data[0] % fuzz::readerCount(), service::jsonread::writeCompact(reply));
    return 0;
}
