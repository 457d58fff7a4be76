#include "service/aes.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::string fromHex(const std::string &hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string decode(const std::string &b64)
{
    int n = 0;
    return base64Decode(b64.data(), b64.size(), n);
}

// Raw AES-128-CBC decryption without removing the padding (cross-check through EVP).
std::string rawDecrypt(const std::string &key, const std::string &iv, const std::string &cipher)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.data()),
        reinterpret_cast<const unsigned char *>(iv.data()));
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(cipher.size() + 16, '\0');
    int len = 0, fin = 0;
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(&out[0]), &len,
        reinterpret_cast<const unsigned char *>(cipher.data()), static_cast<int>(cipher.size()));
    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(&out[0]) + len, &fin);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(len + fin));
    return out;
}

const std::string kDemoKey = "StandinKey000001";
const std::string kDemoIv = "StandinIV0000001";

} // namespace

TEST(AesTest, NistCbcAes128KnownAnswer)
{
    // NIST SP 800-38A F.2.1: CBC-AES128.Encrypt, four blocks. Our wrapper appends one block of
    // padding after them; the first four cipher blocks must be the published ones.
    const std::string key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172a"
                                      "ae2d8a571e03ac9c9eb76fac45af8e51"
                                      "30c81c46a35ce411e5fbc1191a0a52ef"
                                      "f69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = fromHex("7649abac8119b246cee98e9b12e9197d"
                                         "5086cb9b507219ee95db113a917678b2"
                                         "73bed6b8e3c1743b7116e69e22229516"
                                         "3ff1caa1681fac09120eca307586e1a7");
    AES aes(key, iv);
    const std::string cipher = decode(aes.encrypt(plain));
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(cipher.substr(0, 64), expected);
    EXPECT_EQ(rawDecrypt(key, iv, cipher).substr(64), std::string(16, '\x10'));
}

TEST(AesTest, DemoKeyVectors)
{
    struct Case
    {
        std::string plain;
        std::string b64;
    };
    const std::vector<Case> cases = {
        {"standin", "6Pmas/Za7TmRs66A/EYuhw=="},
        {"standin-password", "8wxxZSXyr1hkSOqgXzfkoDuBxZZRFQlRw5TrPFZdp4A="},
        {"{\"YHDH\":\"demo01\"}\n", "9Ng6gHnMGxvSlJMsVgwck8QKLpBEYZea6E7NEX8x4Qs="},
        {"{\"ClientType\":\"1\"}", "lb08N1UbNN++Sf2DcLwmmpSPC80oZv6RXxcWl68dd5Y="},
        {"", "1xUPTQlqcAwdJfth6A+6nA=="},
    };
    AES aes(kDemoKey, kDemoIv);
    for (const Case &c : cases) {
        EXPECT_EQ(aes.encrypt(c.plain), c.b64) << c.plain;
        bool ok = false;
        EXPECT_EQ(aes.decrypt(c.b64, &ok), c.plain);
        EXPECT_TRUE(ok) << c.plain;
    }
}

TEST(AesTest, PaddingLengths)
{
    struct Case
    {
        std::size_t length;
        std::size_t cipherBytes;
        std::size_t base64Chars;
        unsigned char padByte;
    };
    const std::vector<Case> cases = {
        {0, 16, 24, 16},
        {1, 16, 24, 15},
        {15, 16, 24, 1},
        {16, 32, 44, 16},
        {17, 32, 44, 15},
        {31, 32, 44, 1},
        {32, 48, 64, 16},
    };
    AES aes(kDemoKey, kDemoIv);
    for (const Case &c : cases) {
        const std::string text(c.length, 'a');
        const std::string b64 = aes.encrypt(text);
        EXPECT_EQ(b64.size(), c.base64Chars) << c.length;
        const std::string cipher = decode(b64);
        ASSERT_EQ(cipher.size(), c.cipherBytes) << c.length;
        const std::string plain = rawDecrypt(kDemoKey, kDemoIv, cipher);
        EXPECT_EQ(plain.substr(0, c.length), text);
        EXPECT_EQ(plain.substr(c.length), std::string(c.padByte, static_cast<char>(c.padByte))) << c.length;
    }
}

TEST(AesTest, SameCipherTextFromAnyObjectAndRoundTrip)
{
    const std::string text = "{\"Fzjg\":\"岵A\",\"YHDH\":\"张三\"}\n";
    AES first(kDemoKey, kDemoIv);
    AES second(kDemoKey, kDemoIv);
    const std::string a = first.encrypt(text);
    EXPECT_EQ(first.encrypt(text), a); // the vector is reset for every message
    EXPECT_EQ(second.encrypt(text), a);
    EXPECT_EQ(second.decrypt(a), text);
    EXPECT_EQ(first.decrypt(first.encrypt(std::string(1000, 'x'))), std::string(1000, 'x'));

    // Objects on separate threads do not disturb each other.
    std::vector<std::string> results(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            AES own(kDemoKey, kDemoIv);
            for (int k = 0; k < 200; ++k)
                results[i] = own.encrypt(text);
        });
    for (auto &t : threads)
        t.join();
    for (const std::string &r : results)
        EXPECT_EQ(r, a);
}

TEST(AesTest, DecryptRefusesWhatIsNotAnEncryption)
{
    AES aes(kDemoKey, kDemoIv);
    AES other("OtherKey00000001", kDemoIv);
    const std::string valid = aes.encrypt("hello");
    const std::vector<std::string> bad = {
        "",                                   // nothing to decrypt
        "QUJD",                               // 3 bytes: not a whole block
        valid.substr(0, 20),                  // a partial block
        other.encrypt("hello"),               // wrong key: the pad count is garbage
        aes.encrypt(std::string("\0abc", 4)), // zero-led: the text ends before its pad count
    };
    for (const std::string &b64 : bad) {
        bool ok = true;
        EXPECT_EQ(aes.decrypt(b64, &ok), "") << b64;
        EXPECT_FALSE(ok) << b64;
    }
    // A zero byte inside cuts the text there; its last byte is then read as the pad count.
    bool ok = false;
    EXPECT_EQ(aes.decrypt(aes.encrypt(std::string("ab\x02\x02\0zz", 7)), &ok), "ab");
    EXPECT_TRUE(ok);
}

TEST(AesTest, StripPadding)
{
    struct Case
    {
        std::string in;
        int length;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"abc\x01", 3, "abc"},
        {std::string(16, '\x10'), 0, ""},
        {"abc\x03\x03\x03", 3, "abc"},
        {"", -1, ""},
        {"abc\x05", -1, "abc\x05"}, // count beyond the text
        {"abc\x11", -1, "abc\x11"}, // count above 16
        {std::string("abc\0", 4), -1, std::string("abc\0", 4)},
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        EXPECT_EQ(AES::stripPadding(text), c.length) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST(Base64Test, EncodeDecodeTable)
{
    struct Case
    {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {std::string("\0\0", 2), "AAA="},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char *>(c.bytes.data()), c.bytes.size()), c.text);
        int counter = 0;
        EXPECT_EQ(base64Decode(c.text.data(), c.text.size(), counter), c.bytes);
        EXPECT_EQ(counter, static_cast<int>(c.bytes.size()));
    }
}

TEST(Base64Test, DecodeEdgeCases)
{
    struct Case
    {
        std::string text;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"Zm9v\r\nYmFy", "foobar"},                         // CR LF between groups is skipped
        {"\nZm9v\nYmFy\r\n", "foobar"}, {"Zm9vYm", "foob"}, // a last partial group of two characters gives one byte
        {"Zm9vYmF", "fooba"},                               // three characters give two bytes
        {"Zm9vY", "foo"},                                   // one character gives nothing
        {"Zg==Zm8=", "ffo"},                                // "=" ends a group; decoding goes on with the next
        {"*A==", std::string("\0", 1)},                     // a foreign character counts as zero bits
        {"Z\nA=", std::string("d\0", 2)},                   // inside a group LF is foreign, i.e. zero bits
    };
    for (const Case &c : cases) {
        int counter = 5;
        EXPECT_EQ(base64Decode(c.text.data(), c.text.size(), counter), c.bytes) << c.text;
        EXPECT_EQ(counter, 5 + static_cast<int>(c.bytes.size())) << c.text;
    }
}

TEST(Base64Test, DecodeStopsAtTheGivenLength)
{
    // The characters beyond the given length are never read: here they are not even valid memory
    // for the call (a buffer without terminator, partly given).
    const std::vector<char> buffer = {'Z', 'm', '9', 'v', 'Y', 'm'};
    int counter = 0;
    EXPECT_EQ(base64Decode(buffer.data(), 5, counter), "foo");
    EXPECT_EQ(base64Decode(buffer.data(), 0, counter), "");
    EXPECT_EQ(base64Decode(nullptr, 10, counter), "");
    EXPECT_EQ(counter, 3);
}
