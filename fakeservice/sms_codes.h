#pragma once
// SMS verification codes of the fake service: S001 issues one per phone number and function
// identifier, and the application it confirms uses it up.

#include <string>

namespace fake {

class World;

// True for the function identifiers ("Gnid") a code is issued for: the registration's
// "USER_REG", the licence reasons "DRV_A", "DRV_F", "DRV_G" and the vehicle types "VEH_A",
// "VEH_B", "VEH_H".
bool isSmsFunction(const std::string &gnid);
// Issues a new six-digit code for phone and gnid (replacing an earlier one) and returns it.
std::string issueSmsCode(World &world, const std::string &phone, const std::string &gnid);
// True when code is the one issued for phone and gnid; the code is then used up.
bool takeSmsCode(World &world, const std::string &phone, const std::string &gnid, const std::string &code);
// The code issued last for phone (any function), or "" when none is outstanding.
std::string lastSmsCode(const World &world, const std::string &phone);

} // namespace fake
