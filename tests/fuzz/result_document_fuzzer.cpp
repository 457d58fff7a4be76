// The result text of a call as the service sends it, through the result check and every reader.
#include "fuzz_support.h"
#include "readers.h"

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
    fuzz::checkEveryReader(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
