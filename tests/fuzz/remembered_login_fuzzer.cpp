// The remembered-login file: whitespace-separated words, the user text, an optional password of
// the older layout and the login method. What is read follows the words of the file, the file
// read from disk gives what its text gives, and what is written is read back as it was.
#include "fuzz_support.h"

#include "app/remembered_login.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string g_directory;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The method a word gives: a whole decimal number within the int range, with an optional sign.
std::optional<int> methodOf(const std::string &word)
{
    std::size_t digits = word.size();
    if (!word.empty() && (word[0] == '+' || word[0] == '-'))
        --digits;
    if (digits == 0)
        return std::nullopt;
    for (std::size_t i = word.size() - digits; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9')
            return std::nullopt;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

bool writeContents(const std::string &contents)
{
    const std::string path = app::rememberedLoginPath(g_directory);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
    return ::close(fd) == 0 && written;
}

bool same(const std::optional<app::RememberedLogin> &a, const std::optional<app::RememberedLogin> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->user == b->user && a->legacyPassword == b->legacyPassword && a->method == b->method);
}

void removeDirectory()
{
    ::unlink(app::rememberedLoginPath(g_directory).c_str());
    ::rmdir(g_directory.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-remembered-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        fuzz::fail("no temporary directory");
    g_directory = pattern;
    std::atexit(removeDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string contents(reinterpret_cast<const char *>(data), size);
    const std::optional<app::RememberedLogin> read = app::parseRememberedLogin(contents);

    std::vector<std::string> words;
    for (std::size_t pos = 0; words.size() < 3;) {
        while (pos < contents.size() && isSpace(contents[pos]))
            ++pos;
        if (pos == contents.size())
            break;
        const std::size_t start = pos;
        while (pos < contents.size() && !isSpace(contents[pos]))
            ++pos;
        words.push_back(contents.substr(start, pos - start));
    }
    bool readable = !words.empty();
    for (const std::string &word : words)
        readable = readable && word.size() <= app::kRememberedWordLimit;
    FUZZ_CHECK(read.has_value() == readable, "a file was judged readable against its words");
    if (read) {
        FUZZ_CHECK(read->user == words[0], "the user text is not the first word");
        FUZZ_CHECK(read->legacyPassword == (words.size() == 3 ? std::optional(words[1]) : std::nullopt),
            "the password of the older layout is not its second word");
        const std::optional<int> method = words.size() > 1 ? methodOf(words.back()) : std::nullopt;
        FUZZ_CHECK(read->method == method, "the method is not the number of the last word");
    }

    // A file of a few words, read from disk, gives what its text gives.
    if (size <= 1024 && writeContents(contents))
        FUZZ_CHECK(same(app::readRememberedLogin(g_directory), read), "the file read otherwise than its text");

    // What is written is read back as it was.
    if (read && read->method) {
        FUZZ_CHECK(app::writeRememberedLogin(g_directory, read->user, *read->method), "the login was not written");
        const std::optional<app::RememberedLogin> back = app::readRememberedLogin(g_directory);
        FUZZ_CHECK(back && back->user == read->user && back->method == read->method && !back->legacyPassword,
            "the written login does not read back");
    }
    return 0;
}
