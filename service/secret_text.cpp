/*
 * Zeroes secrets in memory; a string is overwritten over its current length before clear() drops
 * that length.
 */
#include "service/secret_text.h"

#include <string.h>

namespace service {

void wipeSecret(std::string &text)
{
    if (!text.empty())
        wipeBytes(&text[0], text.size());
    text.clear();
}

void wipeBytes(void *bytes, std::size_t count)
{
    if (bytes != nullptr && count > 0)
        ::explicit_bzero(bytes, count);
}

} // namespace service
