#include "service/secret_text.h"

#include <openssl/crypto.h>

namespace service {

void wipeSecret(std::string &text)
{
    if (!text.empty())
        OPENSSL_cleanse(&text[0], text.size());
    text.clear();
}

} // namespace service
