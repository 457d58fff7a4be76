#include "service/aes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "service/secret_text.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0; // foreign characters count as zero bits
}

} // namespace

AES::AES(const std::string &key, const std::string &iv)
{
    setUp(key, iv);
}

void AES::setUp(const std::string &key, const std::string &iv)
{
    unsigned char keyBytes[16] = {};
    std::memcpy(keyBytes, key.data(), std::min<std::size_t>(key.size(), sizeof keyBytes));
    AES_set_encrypt_key(keyBytes, 128, &m_enkey);
    AES_set_decrypt_key(keyBytes, 128, &m_dekey);
    service::wipeBytes(keyBytes, sizeof keyBytes);
    std::memset(m_iv, 0, sizeof m_iv);
    std::memcpy(m_iv, iv.data(), std::min<std::size_t>(iv.size(), sizeof m_iv));
    std::memcpy(m_tmpIV, m_iv, sizeof m_iv);
}

std::string AES::encrypt(const std::string &text)
{
    const std::size_t n = text.size();
    const std::size_t padded = (n + 16) / 16 * 16;
    std::vector<unsigned char> plain(padded, static_cast<unsigned char>(padded - n));
    std::copy(text.begin(), text.end(), plain.begin());
    std::vector<unsigned char> cipher(padded);
    std::memcpy(m_tmpIV, m_iv, sizeof m_iv);
    AES_cbc_encrypt(plain.data(), cipher.data(), padded, &m_enkey, m_tmpIV, AES_ENCRYPT);
    service::wipeBytes(plain.data(), plain.size());
    return base64Encode(cipher.data(), cipher.size());
}

std::string AES::decrypt(const std::string &b64, bool *ok)
{
    if (ok)
        *ok = false;
    int count = 0;
    const std::string cipher = base64Decode(b64.data(), b64.size(), count);
    const std::size_t m = cipher.size();
    if (m == 0 || m % AES_BLOCK_SIZE != 0)
        return std::string();
    std::vector<unsigned char> plain(m + 1, 0); // one zero byte beyond the last block ends the text
    std::memcpy(m_tmpIV, m_iv, sizeof m_iv);
    AES_cbc_encrypt(
        reinterpret_cast<const unsigned char *>(cipher.data()), plain.data(), m, &m_dekey, m_tmpIV, AES_DECRYPT);
    const auto end = std::find(plain.begin(), plain.end(), 0);
    std::string text(plain.begin(), end);
    service::wipeBytes(plain.data(), plain.size());
    if (stripPadding(text) < 0) {
        service::wipeBytes(&text[0], text.size());
        return std::string();
    }
    if (ok)
        *ok = true;
    return text;
}

int AES::stripPadding(std::string &text)
{
    if (text.empty())
        return -1;
    const std::size_t k = static_cast<unsigned char>(text.back());
    if (k < 1 || k > 16 || k > text.size())
        return -1;
    text.resize(text.size() - k);
    return static_cast<int>(text.size());
}

std::string base64Encode(const unsigned char *bytes, std::size_t count)
{
    std::string out;
    out.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (count - i == 1) {
        const unsigned v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (count - i == 2) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string base64Decode(const char *text, std::size_t length, int &counter)
{
    std::string out;
    if (!text)
        return out;
    out.reserve(length / 4 * 3 + 3);
    std::size_t i = 0;
    while (i < length) {
        if (text[i] == '\r' || text[i] == '\n') {
            ++i;
            continue;
        }
        const std::size_t avail = std::min<std::size_t>(4, length - i);
        const char *g = text + i;
        i += avail;
        if (avail < 2)
            break; // a single character carries fewer than 8 bits
        const int a = sextet(g[0]);
        const int b = sextet(g[1]);
        out += static_cast<char>((a << 2) | (b >> 4));
        if (avail < 3 || g[2] == '=')
            continue;
        const int c = sextet(g[2]);
        out += static_cast<char>(((b & 15) << 4) | (c >> 2));
        if (avail < 4 || g[3] == '=')
            continue;
        const int d = sextet(g[3]);
        out += static_cast<char>(((c & 3) << 6) | d);
    }
    counter += static_cast<int>(out.size());
    return out;
}
