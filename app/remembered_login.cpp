/*
 * Keeps the last login across starts, with the user text and method in a small file and the
 * password in the credential store. Reading opens the file and passes its text to
 * parseRememberedLogin, while writing goes through a temporary file and a rename.
 * updateRememberedPassword joins the two stores: it reads the file to learn whose password is
 * stored before replacing it.
 */
#include "app/remembered_login.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/runtime/credential_store.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "service/settings.h"

namespace app {
namespace {

const char *const kFileName = "YHDH_Log.txt";
// The file is a few words; anything much longer is not ours.
constexpr std::size_t kReadLimit = 4096;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The whole word must be the number: "2" and "+2" give 2 and "-1" gives -1, while "2x", "+", "+-1"
// and a value too large for int give nothing.
std::optional<int> parseMethod(std::string_view word)
{
    int value = 0;
    const char *first = word.data();
    const char *last = word.data() + word.size();
    // from_chars takes a "-" itself; a "+" is skipped, but "+-" is no number.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return std::nullopt;
    }
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than asked, so each round continues after the bytes already
        // written. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<RememberedLogin> parseRememberedLogin(const std::string &contents)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    // Scanning stops after the third word, so later text is neither stored nor checked for length.
    while (words.size() < 3) {
        while (pos < contents.size() && isSpace(contents[pos]))
            ++pos;
        if (pos >= contents.size())
            break;
        const std::size_t start = pos;
        while (pos < contents.size() && !isSpace(contents[pos]))
            ++pos;
        const std::string_view word(contents.data() + start, pos - start);
        // One overlong word rejects the whole contents instead of being cut: 254 bytes are
        // accepted, 255 are not.
        if (word.size() > kRememberedWordLimit)
            return std::nullopt;
        words.push_back(word);
    }
    if (words.empty())
        return std::nullopt;
    RememberedLogin login;
    login.user = std::string(words[0]);
    // The word count alone decides what the second word means: a method when there are two words,
    // a password when there are three. With a single word the method stays unset.
    if (words.size() == 2) {
        login.method = parseMethod(words[1]);
    } else if (words.size() == 3) {
        login.legacyPassword = std::string(words[1]);
        login.method = parseMethod(words[2]);
    }
    return login;
}

std::string rememberedLoginPath(const std::string &directory)
{
    return directory + "/" + kFileName;
}

std::optional<RememberedLogin> readRememberedLogin(const std::string &directory)
{
    // O_NOFOLLOW makes the open fail when the name itself is a symbolic link, and O_CLOEXEC keeps
    // the descriptor from programs started by exec.
    const int fd = ::open(rememberedLoginPath(directory).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    char buffer[1024];
    // The limit is tested before each read, not within it, so contents can pass it: from 4095
    // bytes, one more full read ends at 5119.
    while (contents.size() < kReadLimit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return parseRememberedLogin(contents);
}

bool writeRememberedLogin(const std::string &directory, const std::string &user, int method)
{
    const std::string path = rememberedLoginPath(directory);
    // mkstemp writes the final name over the X's, so the string must be modifiable. The file sits
    // beside its target because rename works only within one file system.
    std::string temporary = path + ".XXXXXX";
    // mkstemp creates the file exclusively with mode 0600.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const std::string text = user + "\t" + std::to_string(method);
    const bool written = writeAll(fd, text);
    // The descriptor is closed even after a failed write, and a failing close counts as a failure
    // too, since it can report a late write error. Only a completely written file is renamed over
    // the old one.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string rememberedLoginDirectory()
{
    return ui::text::toUtf8(ui::Paths::temporaryDirectory());
}

std::optional<std::string> rememberedPassword()
{
    return ui::CredentialStore::shared().password(Settings::current().credentialService(), kRememberedPasswordAccount);
}

bool storeRememberedPassword(const std::string &password)
{
    return ui::CredentialStore::shared().setPassword(
        Settings::current().credentialService(), kRememberedPasswordAccount, password);
}

void updateRememberedPassword(const NetSysUserVeh::UserInfo &user, const std::string &newPassword)
{
    const std::optional<RememberedLogin> saved = readRememberedLogin(rememberedLoginDirectory());
    if (!saved)
        return;
    // The login screen logs in by user name for method 1 and by phone number for any other.
    const int method = saved->method.value_or(1);
    // A missing or unreadable method word counts as 1, so the saved text is then compared with
    // YHDH; a saved 2 compares it with SJHM.
    const std::string &account = method == 1 ? user.YHDH : user.SJHM;
    // An empty user name or phone number never counts as a match, and the store is left as it is.
    if (account.empty() || saved->user != account)
        return;
    storeRememberedPassword(newPassword);
}

} // namespace app
