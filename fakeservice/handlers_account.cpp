// Handlers of the version check, the two logins, registration with its SMS code and the account
// changes.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/sms_codes.h"
#include "fakeservice/world.h"

namespace fake {

namespace {

// The function identifier of the registration's SMS code.
const char *const kRegistrationGnid = "USER_REG";

std::string newestVersion(HandlerContext &c)
{
    const std::string version = c.world.value("SELECT VALUE FROM service_meta WHERE NAME = 'newestVersion'");
    return acceptedRows({Row {{"VERSIONID", version}}});
}

std::string loginByName(HandlerContext &c)
{
    const auto users = c.world.query(
        "SELECT * FROM users WHERE YHDH = ?1 AND MM = ?2", {c.request.doc("YHDH"), c.request.doc("MM")});
    return users.empty() ? refused("用户名或密码错误") : acceptedRows(users);
}

std::string loginByPhone(HandlerContext &c)
{
    const auto users = c.world.query("SELECT * FROM users WHERE SJHM = ?1 AND MM = ?2 AND YHLX = ?3",
        {c.request.doc("SJHM"), c.request.doc("MM"), c.request.doc("YHLX")});
    return users.empty() ? refused("手机号或密码错误") : acceptedRows(users);
}

// S001 serves registration ("USER_REG") and the licence and vehicle businesses ("DRV_…",
// "VEH_…"); the header's "Gnid" tells them apart and the code is kept per function.
std::string sendSmsCode(HandlerContext &c)
{
    const std::string phone = c.request.doc("SJHM");
    if (phone.size() < 11)
        return refused("手机号码不正确");
    const std::string gnid = c.request.hdr("Gnid");
    // A code for no known function could confirm nothing.
    if (!isSmsFunction(gnid))
        return refused("短信验证码的业务类型错误");
    const std::string code = issueSmsCode(c.world, phone, gnid);
    c.note("SMS code " + code + " sent to " + phone + " (" + gnid + ")");
    return accepted("短信验证码已发送");
}

std::string registerUser(HandlerContext &c)
{
    const Request &r = c.request;
    const std::string phone = r.doc("SJHM");
    if (r.doc("YHDH").empty() || r.doc("MM").empty() || phone.empty())
        return refused("注册信息不完整");
    return answerInTransaction(c.world, [&] {
        if (!c.world.query("SELECT YHDH FROM users WHERE YHDH = ?1", {r.doc("YHDH")}).empty())
            return refused("用户名已存在");
        if (!c.world.query("SELECT YHDH FROM users WHERE SJHM = ?1", {phone}).empty())
            return refused("该手机号已注册");
        // The code must have been issued for registration to the phone being registered.
        if (r.hdr("Sjhm") != phone || !takeSmsCode(c.world, phone, kRegistrationGnid, r.hdr("VerificationCode")))
            return refused("短信验证码错误");
        const std::string now = timeText(c.now);
        c.world.execute("INSERT INTO users (YHDH, MM, SFZMMC, YHLX, SFZMHM, SJHM, XM, FZJG, DZYX, LXZSXZQH,"
                        " LXZSXXDZ, ZT, GXSJ, JLZT, SDRQ, SMBJ)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, '1', ?14, '-1')",
            {r.doc("YHDH"), r.doc("MM"), r.doc("SFZMMC"), r.doc("YHLX"), r.doc("SFZMHM"), phone, r.doc("XM"),
                r.doc("FZJG"), r.doc("DZYX"), r.doc("LXZSXZQH"), r.doc("LXZSXXDZ"), r.doc("ZT"), now,
                now.substr(0, 10)});
        return accepted("注册成功");
    });
}

// The profile update carries the whole record; only what the account screens change is kept.
// The password changes through RES_T014 alone and the real-name state through its review, so a
// record sent back with an old password or state changes neither.
std::string updateUserInfo(HandlerContext &c)
{
    const Request &r = c.request;
    const int changed = c.world.execute(
        "UPDATE users SET DZYX = ?2, LXZSXXDZ = ?3, LXZSXZQH = ?4, FZJG = ?5, GXSJ = ?6 WHERE YHDH = ?1",
        {r.doc("YHDH"), r.doc("DZYX"), r.doc("LXZSXXDZ"), r.doc("LXZSXZQH"), r.doc("FZJG"), timeText(c.now)});
    return changed == 0 ? refused("用户不存在") : accepted("修改成功");
}

std::string changePassword(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("MM").empty())
        return refused("新密码不能为空");
    const int changed = c.world.execute("UPDATE users SET MM = ?3, GXSJ = ?4 WHERE YHDH = ?1 AND MM = ?2",
        {r.doc("YHDH"), r.doc("YMM"), r.doc("MM"), timeText(c.now)});
    return changed == 0 ? refused("原密码错误") : accepted("密码修改成功");
}

// The photos are checked for presence only and never stored.
std::string verifyRealName(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("ZP1BASE64").empty() || r.doc("ZP2BASE64").empty())
        return refused("请上传证件照片");
    const auto users = c.world.query("SELECT SFZMHM, XM, SMBJ FROM users WHERE YHDH = ?1", {r.doc("YHDH")});
    if (users.empty())
        return refused("用户不存在");
    const Row &user = users.front();
    if (user.at("SFZMHM") != r.doc("SFZMHM") || user.at("XM") != r.doc("XM"))
        return refused("姓名或身份证明号码与注册信息不一致");
    if (user.at("SMBJ") == "1")
        return refused("已通过实名认证");
    c.world.execute("UPDATE users SET SMBJ = '0', GXSJ = ?2 WHERE YHDH = ?1", {r.doc("YHDH"), timeText(c.now)});
    return accepted("已提交");
}

} // namespace

const std::vector<HandlerEntry> &accountHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"RES_C001", Operation::QueryDataRes, newestVersion},
        {"RES_L000", Operation::QueryDataRes, loginByName},
        {"RES_L001", Operation::QueryDataRes, loginByPhone},
        {"S001", Operation::WriteData, sendSmsCode},
        {"RES_T011", Operation::WriteDataRes, registerUser},
        {"RES_T012", Operation::WriteDataRes, updateUserInfo},
        {"RES_T014", Operation::WriteDataRes, changePassword},
        {"RES_T041", Operation::WriteDataRes, verifyRealName},
    };
    return *table;
}

} // namespace fake
