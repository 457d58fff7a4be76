#pragma once
// The remembered login: "YHDH_Log.txt" in the application's temporary directory holds the user
// text and the login method of the last successful login, as whitespace-separated words.

#include <optional>
#include <string>

#include "service/user_info.h"

namespace app {

// What the file held.
struct RememberedLogin
{
    std::string user;
    // The password of the older three-word layout; the current layout never holds one.
    std::optional<std::string> legacyPassword;
    // The login method word read as a number, when there was one.
    std::optional<int> method;
};

// Longest word the file may hold, in bytes.
constexpr std::size_t kRememberedWordLimit = 254;

// Reads the file's contents: up to three words, each at most kRememberedWordLimit bytes. Three
// words are user, password, method; two are user, method; one is the user. A method word that
// is not a whole decimal number within the int range gives no method. Nothing when there is no
// word, or when any of the first three words is longer than the limit (the file then counts as
// unreadable).
std::optional<RememberedLogin> parseRememberedLogin(const std::string &contents);

// The path of the file in `directory` ("%s/YHDH_Log.txt").
std::string rememberedLoginPath(const std::string &directory);

// Reads the file in `directory`; nothing when it is missing, unreadable or is a link.
std::optional<RememberedLogin> readRememberedLogin(const std::string &directory);

// Writes the user text, a TAB and the method as a decimal number, nothing else, replacing the
// file: the text goes to a new file of mode 0600 that is then renamed over it, so a link placed
// at the name is replaced rather than followed. False when the file cannot be written; then the
// former file is unchanged.
bool writeRememberedLogin(const std::string &directory, const std::string &user, int method);

// The file's folder: the application's temporary directory.
std::string rememberedLoginDirectory();

// The password of the remembered login lives in one entry of the credential store (entry
// kRememberedPasswordAccount of the settings' credential service), never in the file.
inline constexpr char kRememberedPasswordAccount[] = "remembered-login";
std::optional<std::string> rememberedPassword();
// False when the store did not take it.
bool storeRememberedPassword(const std::string &password);

// After the account `user` changed its password to `newPassword`: when the remembered login is a
// login of that account (its user name, or its phone number for a login by phone), the store gets
// the new password, so the next start does not fill in the old one. A login remembered for another
// account, or none, is left alone.
void updateRememberedPassword(const NetSysUserVeh::UserInfo &user, const std::string &newPassword);

} // namespace app
