#pragma once
// Test support: small readings of what the fake service logged, and a login without the login
// screen, shared by the areas' end-to-end tests.

#include "fakeservice/call_record.h"

#include <string>
#include <vector>

namespace fake {
class World;
}

namespace fake::testing {

// Makes the account's record of the world the current user of the holder, as a login would.
// False when the world has no such account.
bool logInFromWorld(World &world, const std::string &account);

// The text of a member of the call's decrypted header; "<absent>" when the header has no such member.
std::string headerMember(const CallRecord &call, const char *key);
// The same for a member of the call's decrypted request document.
std::string documentMember(const CallRecord &call, const char *key);

// The interface identifiers of the calls, in order.
std::vector<std::string> interfacesOf(const std::vector<CallRecord> &calls);

// The calls of interface jkid among calls, in order.
std::vector<CallRecord> callsOf(const std::vector<CallRecord> &calls, const std::string &jkid);

} // namespace fake::testing
