#pragma once
// AES-128-CBC with the service's fixed initialisation vector, PKCS#7 padding and Base64 text.
//
// The service decrypts with the same key and vector, which it never receives, so the vector is
// fixed by the peer and equal texts give equal cipher texts. The cipher therefore hides nothing
// from someone who has the deployment's settings; nothing local relies on it for secrecy.

#include <openssl/aes.h>

#include <cstddef>
#include <string>

class AES
{
public:
    // Key schedules from the process-wide settings (cipher.key, cipher.iv). Defined beside the
    // settings (settings.cpp): the settings check their account texts with the cipher, so the
    // cipher itself knows nothing of them.
    AES();
    // Key schedules from a 16-byte key and a 16-byte vector (shorter inputs are zero-filled,
    // longer ones cut); used where the settings are being checked before they are installed.
    AES(const std::string &key, const std::string &iv);

    // Base64 of the AES-128-CBC encryption of text padded by PKCS#7 to the next multiple of 16
    // above its length. Never fails; the same text always gives the same result.
    std::string encrypt(const std::string &text);

    // The text whose encryption is the Base64 text b64, cut at its first zero byte and stripped of
    // its padding. When the input is not such an encryption (decoded length 0 or not a multiple
    // of 16, pad count outside 1..16 or beyond the text), returns "" and sets *ok to false.
    std::string decrypt(const std::string &b64, bool *ok = nullptr);

    // Removes the padding whose count is the last byte of text, in place. Returns the new length,
    // or -1 (text unchanged) when text is empty or the count is not within 1..16 and the length.
    static int stripPadding(std::string &text);

    aes_key_st m_enkey;
    aes_key_st m_dekey;
    unsigned char m_iv[AES_BLOCK_SIZE];
    unsigned char m_tmpIV[AES_BLOCK_SIZE];

private:
    void setUp(const std::string &key, const std::string &iv);
};

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding) of count bytes, without line breaks.
std::string base64Encode(const unsigned char *bytes, std::size_t count);

// Decodes at most length characters of text: CR and LF where a group would start are skipped, a
// character outside the alphabet counts as 0, "=" in the third or fourth place ends a group, and a
// last partial group gives the bytes its characters allow (2 characters: 1 byte, 3: 2 bytes).
// Never reads past length. Adds the number of bytes produced to counter.
std::string base64Decode(const char *text, std::size_t length, int &counter);
