// The cipher's Base64 and padding. Any bytes encode and decode back; any text decodes without
// reading past its length and counts what it produced; any text without a zero byte encrypts and
// decrypts back; and a text that is not an encryption decrypts to nothing, flagged.
#include "fuzz_support.h"

#include "service/aes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    // The input buffer ends where the text does, so a read past the length is seen.
    int counter = 5;
    const std::string decoded = base64Decode(reinterpret_cast<const char *>(data), size, counter);
    FUZZ_CHECK(counter == 5 + static_cast<int>(decoded.size()), "the counter is not raised by the bytes produced");
    FUZZ_CHECK(decoded.size() <= (size + 3) / 4 * 3, "more bytes decoded than the text holds");

    const std::string encoded = base64Encode(data, size);
    FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4, "the Base64 text has a wrong length");
    FUZZ_CHECK(encoded.find_first_not_of(kAlphabet) == std::string::npos, "the Base64 text has a foreign character");
    int ignored = 0;
    FUZZ_CHECK(base64Decode(encoded.data(), encoded.size(), ignored) == input, "bytes do not decode back");
    // Line breaks between groups change nothing.
    std::string broken;
    for (std::size_t i = 0; i < encoded.size(); i += 4)
        broken += encoded.substr(i, 4) + "\r\n";
    FUZZ_CHECK(base64Decode(broken.data(), broken.size(), ignored) == input, "line breaks changed the bytes");

    AES aes("StandinKey000001", "StandinIV0000001");
    const std::string cipher = aes.encrypt(input);
    const std::size_t padded = (size + 16) / 16 * 16;
    FUZZ_CHECK(cipher.size() == (padded + 2) / 3 * 4, "the encryption has a wrong length");
    FUZZ_CHECK(aes.encrypt(input) == cipher, "the same text encrypted twice differs");
    bool ok = false;
    const std::string plain = aes.decrypt(cipher, &ok);
    if (input.find('\0') == std::string::npos)
        FUZZ_CHECK(ok && plain == input, "a text does not decrypt back");

    const std::string opened = aes.decrypt(input, &ok);
    FUZZ_CHECK(ok || opened.empty(), "a text that is no encryption decrypts to something");
    FUZZ_CHECK(opened.find('\0') == std::string::npos, "a decrypted text holds a zero byte");

    std::string stripped = input;
    const int length = AES::stripPadding(stripped);
    if (length < 0)
        FUZZ_CHECK(stripped == input, "a failed strip changed the text");
    else
        FUZZ_CHECK(static_cast<std::size_t>(length) == stripped.size() && size - stripped.size() >= 1
                && size - stripped.size() <= 16 && size - stripped.size() == static_cast<unsigned char>(input.back())
                && input.compare(0, stripped.size(), stripped) == 0,
            "the padding was not cut by its count");
    return 0;
}
