/*
 * Keeps outstanding codes as rows of the world's sms_codes table: issueSmsCode writes a row,
 * takeSmsCode deletes it on a match and lastSmsCode only reads.
 */
#include "fakeservice/sms_codes.h"

#include "fakeservice/handler_table.h"
#include "fakeservice/world.h"

#include <random>

namespace fake {

bool isSmsFunction(const std::string &gnid)
{
    for (const char *known : {"USER_REG", "DRV_A", "DRV_F", "DRV_G", "VEH_A", "VEH_B", "VEH_H"}) {
        if (gnid == known)
            return true;
    }
    return false;
}

std::string issueSmsCode(World &world, const std::string &phone, const std::string &gnid)
{
    // One generator per thread, seeded on first use, so callers need no lock.
    static thread_local std::mt19937 generator {std::random_device {}()};
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    // Built digit by digit to keep leading zeros, as in "004217".
    for (int i = 0; i < 6; ++i)
        code += static_cast<char>('0' + digit(generator));
    world.execute("INSERT OR REPLACE INTO sms_codes (SJHM, GNID, CODE, ISSUED) VALUES (?1, ?2, ?3, ?4)",
        {phone, gnid, code, nowText()});
    return code;
}

bool takeSmsCode(World &world, const std::string &phone, const std::string &gnid, const std::string &code)
{
    if (code.empty())
        return false;
    // Check and removal are one statement, so a code cannot succeed twice; a wrong one deletes
    // nothing and the issued code stays valid.
    return world.execute("DELETE FROM sms_codes WHERE SJHM = ?1 AND GNID = ?2 AND CODE = ?3", {phone, gnid, code}) == 1;
}

std::string lastSmsCode(const World &world, const std::string &phone)
{
    return world.value("SELECT CODE FROM sms_codes WHERE SJHM = ?1 ORDER BY rowid DESC LIMIT 1", {phone});
}

} // namespace fake
