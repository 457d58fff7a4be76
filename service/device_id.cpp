#include "service/device_id.h"

#include "service/paths.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace service {

namespace {

constexpr std::size_t kMaxWord = 1023;
constexpr std::size_t kMinWord = 30;

// The identifier once read from or stored in "uuid.txt" of the documents folder of a generation.
struct KnownIdentifier
{
    std::mutex mutex;
    bool known = false;
    std::uint64_t generation = 0;
    std::string id;
};

KnownIdentifier &knownIdentifier()
{
    static auto *known = new KnownIdentifier; // never destroyed (background headers at process end)
    return *known;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Creates dir and its missing parents with mode 0700.
void makeDirectories(const std::string &dir)
{
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/')
            ::mkdir(dir.substr(0, pos).c_str(), 0700);
    }
}

// The first whitespace-delimited word of the open file, cut to kMaxWord bytes.
std::string readFirstWord(int fd)
{
    std::string word;
    char buf[4096];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return word;
        for (ssize_t i = 0; i < n; ++i) {
            if (isBlank(buf[i])) {
                if (!word.empty())
                    return word;
                continue;
            }
            word += buf[i];
            if (word.size() == kMaxWord)
                return word;
        }
    }
}

bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string newUuidText()
{
    unsigned char b[16];
    // The system's random source; the fallback only serves where it is missing.
    if (::getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
        std::random_device rd;
        for (unsigned char &c : b)
            c = static_cast<unsigned char>(rd());
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            s += '-';
        s += hex[b[i] >> 4];
        s += hex[b[i] & 15];
    }
    return s;
}

namespace {

// Reads or makes the identifier of "uuid.txt" in dir by the file's rules; known is true when it
// was read from the file or stored in it.
std::string readOrMakeIdentifier(const std::string &dir, bool &known)
{
    known = false;
    const std::string path = dir + "/uuid.txt";
    std::string word;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        word = readFirstWord(fd);
        ::close(fd);
    } else {
        makeDirectories(dir);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    if (word.size() >= kMinWord) {
        known = true;
        return word;
    }

    const std::string id = newUuidText();
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        known = writeAll(fd, id + "\n");
        ::close(fd);
    }
    return id;
}

} // namespace

std::string deviceIdentifier()
{
    KnownIdentifier &cache = knownIdentifier();
    std::lock_guard<std::mutex> lock(cache.mutex);
    std::uint64_t generation = 0;
    const std::string dir = documentsDirectory(generation);
    if (cache.known && cache.generation == generation)
        return cache.id;
    if (dir.empty())
        return newUuidText();
    bool known = false;
    std::string id = readOrMakeIdentifier(dir, known);
    if (known) {
        cache.known = true;
        cache.generation = generation;
        cache.id = id;
    }
    return id;
}

} // namespace service
