// Handlers of the licence and vehicle businesses: the reissue applications confirmed by an SMS
// code (D022, V022), the contact changes of a licence and of a vehicle's owner (D031, V031) and
// the progress of the applications (D020, V020).
//
// An application is accepted and approved at once, so a demo user can follow it to payment; the
// bank page marks it paid.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/sms_codes.h"
#include "fakeservice/world.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

namespace {

const char *const kLicenceClass = "C";
const char *const kVehicleClass = "K";

// Licence reasons and vehicle business types with their names and fees.
struct Business
{
    const char *code;
    const char *name;
    const char *fee;
};
const Business kLicenceReasons[] = {{"A", "期满换证", "10"}, {"F", "遗失补证", "10"}, {"G", "损坏补证", "10"}};
const Business kVehicleTypes[] = {{"A", "补领号牌", "15"}, {"B", "补领行驶证", "10"}, {"H", "补领检验合格标志", "0"}};
const std::map<std::string, std::string> kReissueReasons = {{"A", "灭失"}, {"B", "丢失"}, {"C", "损坏"}};
const std::map<std::string, std::string> kFeeStates = {{"0", "未缴费"}, {"1", "已缴费"}, {"2", "无需缴费"}};

template <std::size_t N> const Business *find(const Business (&table)[N], const std::string &code)
{
    for (const Business &b : table) {
        if (code == b.code)
            return &b;
    }
    return nullptr;
}

std::string textOf(const std::map<std::string, std::string> &names, const std::string &code)
{
    const auto it = names.find(code);
    return it == names.end() ? "" : it->second;
}

// The last six characters of an engine number, as the client sends it.
std::string engineTail(const std::string &number)
{
    return number.size() > 6 ? number.substr(number.size() - 6) : number;
}

// The query's rows with RN, each row's place in the list counted from 1.
std::string numberedRows(std::vector<Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]["RN"] = std::to_string(i + 1);
    return acceptedRows(rows);
}

// The refusal of the SMS code in an application's header, or none: the code must have been sent to
// phone for the function gnid, and is then used up. Applications check it after everything else,
// so that another refusal leaves the code usable; their transaction gives it back when a later
// step fails.
std::optional<std::string> smsRefusal(HandlerContext &c, const std::string &phone, const std::string &gnid)
{
    const std::string code = c.request.hdr("VerificationCode");
    if (code.empty())
        return std::string("请输入短信验证码");
    if (c.request.hdr("Sjhm") != phone)
        return std::string("接收短信验证码的手机号码不符");
    if (!takeSmsCode(c.world, phone, gnid, code))
        return std::string("短信验证码错误");
    return std::nullopt;
}

// A serial number of the business, the day followed by a running number.
std::string businessSerial(HandlerContext &c)
{
    std::string day = dateText(c.now);
    day.erase(std::remove(day.begin(), day.end(), '-'), day.end());
    return day + c.world.nextNumber("YWLSH");
}

// An identifier of an application: prefix and a four-digit running number.
std::string applicationId(HandlerContext &c, const char *prefix, const char *counter)
{
    std::string number = c.world.nextNumber(counter);
    if (number.size() < 4)
        number.insert(0, 4 - number.size(), '0');
    return prefix + number;
}

// The vehicle of the document's plate and the document's account, when that account is the
// vehicle's owner and the document carries its engine-number tail; otherwise the refusal, with
// notOwner as the text for another owner's vehicle.
std::optional<std::string> ownVehicle(HandlerContext &c, const char *notOwner, Row &vehicle, Row &user)
{
    const Request &r = c.request;
    const auto vehicles
        = c.world.query("SELECT * FROM vehicles WHERE HPHM = ?1 AND HPZL = ?2", {r.doc("HPHM"), r.doc("HPZL")});
    if (vehicles.empty())
        return std::string("机动车信息不存在");
    const auto users = c.world.query("SELECT SFZMHM, SJHM FROM users WHERE YHDH = ?1", {r.doc("YHDH")});
    if (users.empty())
        return std::string("用户不存在");
    if (users.front().at("SFZMHM") != r.doc("SFZMHM") || vehicles.front().at("SFZMHM") != r.doc("SFZMHM"))
        return std::string(notOwner);
    if (engineTail(vehicles.front().at("FDJH")) != r.doc("FDJH"))
        return std::string("发动机号不符");
    vehicle = vehicles.front();
    user = users.front();
    return std::nullopt;
}

std::string licenceFlows(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("SFZMHM").empty())
        return refused("查询条件错误");
    return numberedRows(c.world.query("SELECT * FROM drv_flows WHERE SFZMHM = ?1 AND YWLX = ?2 AND "
                                      "(?3 = '' OR YWYY = ?3) ORDER BY SQRQ DESC, ID",
        {r.doc("SFZMHM"), r.doc("YWLX"), r.doc("YWYY")}));
}

std::string vehicleFlows(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("HPHM").empty() || r.doc("HPZL").empty())
        return refused("查询条件错误");
    return numberedRows(c.world.query("SELECT * FROM veh_flows WHERE HPHM = ?1 AND HPZL = ?2 AND YWLX = ?3 AND "
                                      "(?4 = '' OR YWYY = ?4) ORDER BY SQRQ DESC, ID",
        {r.doc("HPHM"), r.doc("HPZL"), r.doc("YWLX"), r.doc("YWYY")}));
}

// D022: the holder of a licence, logged in, applies for its renewal or reissue with the code sent
// to the licence's mobile number.
std::string applyLicenceReissue(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        const Business *reason = find(kLicenceReasons, r.doc("YWYY"));
        if (r.doc("YWLX") != kLicenceClass || !reason)
            return refused("业务类型错误");
        if (r.hdr("Gnid") != std::string("DRV_") + reason->code)
            return refused("短信验证码的业务类型错误");
        const auto licences = c.world.query("SELECT * FROM licences WHERE SFZMHM = ?1", {r.doc("SFZMHM")});
        if (licences.empty() || r.doc("SFZMHM").empty())
            return refused("驾驶证信息不存在");
        const Row &lic = licences.front();
        if (c.world.value("SELECT SFZMHM FROM users WHERE YHDH = ?1", {r.hdr("LoginUser")}) != lic.at("SFZMHM"))
            return refused("只能申请本人驾驶证的业务");
        if (const auto refusal = smsRefusal(c, lic.at("SJHM"), r.hdr("Gnid")))
            return refused(*refusal);
        const std::string id = applicationId(c, "DF", "DRVFLOW");
        const std::string now = timeText(c.now);
        c.world.execute(
            "INSERT INTO drv_flows (ID, SFZMHM, XM, DABH, FZJG, GLBM, XH, XZQH, ZJCX, YHDH, YWLX, C_YWLX, YWYY, C_YWYY,"
            " JFBJ, C_JFBJ, C_PAY, SHJG, C_SHJG, SLBJ, C_SLBJ, SJLY, C_SJLY, LXDH, LXDZ, LQDMC, PZLQD, ZDBH, SQRQ,"
            " GXSJ, YWLSH)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, '0', '审核通过',"
            " '0', '已受理', ?18, '手机客户端', ?19, ?20, ?21, ?22, ?23, ?24, ?24, ?25)",
            {id, lic.at("SFZMHM"), lic.at("XM"), lic.at("DABH"), lic.at("FZJG"), lic.at("GLBM"), lic.at("XH"),
                lic.at("LXZSXZQH"), lic.at("ZJCX"), r.hdr("LoginUser"), r.doc("YWLX"),
                std::string("驾驶证") + reason->name, reason->code, reason->name, r.doc("JFBJ"),
                textOf(kFeeStates, r.doc("JFBJ")), reason->fee, r.doc("SJLY"), r.doc("LXDH"), r.doc("LXDZ"),
                r.doc("LQDMC"), r.doc("PZLQD"), r.doc("ZDBH"), now, businessSerial(c)});
        c.note("D022: application " + id + " of " + lic.at("SFZMHM"));
        return accepted("申请已提交");
    });
}

// V022: the owner of a vehicle, logged in, applies for a reissue with the code sent to the
// account's mobile number.
std::string applyVehicleReissue(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        const Business *type = find(kVehicleTypes, r.doc("YWYY"));
        if (r.doc("YWLX") != kVehicleClass || !type || kReissueReasons.count(r.doc("PZSQYY")) == 0)
            return refused("业务类型错误");
        if (r.hdr("Gnid") != std::string("VEH_") + type->code)
            return refused("短信验证码的业务类型错误");
        Row veh, user;
        if (const auto refusal = ownVehicle(c, "只能申请本人机动车的业务", veh, user))
            return refused(*refusal);
        if (const auto refusal = smsRefusal(c, user.at("SJHM"), r.hdr("Gnid")))
            return refused(*refusal);
        const std::string id = applicationId(c, "VF", "VEHFLOW");
        const std::string now = timeText(c.now);
        c.world.execute(
            "INSERT INTO veh_flows (ID, HPHM, HPZL, C_HPZL, SYR, SFZMHM, FZJG, GLBM, YHDH, CLLX, CLPP1, CLXH, CLSBDH,"
            " XH, XZQH, YWLX, C_YWLX, YWYY, C_YWYY, PZSQYY, C_PZSQYY, QHP, JFBJ, C_JFBJ, C_PAY, SHJG, C_SHJG, SLBJ,"
            " C_SLBJ, SJLY, C_SJLY, LXDH, LXDZ, LQDMC, PZLQD, ZDBH, SQRQ, GXSJ, YWLSH)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, '机动车业务', ?17, ?18,"
            " ?19, ?20, ?21, ?22, ?23, ?24, '0', '审核通过', '0', '已受理', ?25, '手机客户端', ?26, ?27, ?28, ?29,"
            " ?30, ?31, ?31, ?32)",
            {id, veh.at("HPHM"), veh.at("HPZL"), veh.at("C_HPZL"), veh.at("SYR"), veh.at("SFZMHM"), veh.at("FZJG"),
                veh.at("GLBM"), r.doc("YHDH"), veh.at("CLLX"), veh.at("CLPP1"), veh.at("CLXH"), veh.at("CLSBDH"),
                veh.at("XH"), veh.at("XZQH"), r.doc("YWLX"), type->code, type->name, r.doc("PZSQYY"),
                textOf(kReissueReasons, r.doc("PZSQYY")), r.doc("QHP"), r.doc("JFBJ"),
                textOf(kFeeStates, r.doc("JFBJ")), type->fee, r.doc("SJLY"), r.doc("LXDH"), r.doc("LXDZ"),
                r.doc("LQDMC"), r.doc("PZLQD"), r.doc("ZDBH"), now, businessSerial(c)});
        c.note("V022: application " + id + " of " + veh.at("HPHM"));
        return accepted("申请已提交");
    });
}

// D031: the holder changes the contact data of his licence. The former mobile number must be the
// licence's; an empty contact telephone keeps the one held.
std::string changeLicenceContact(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        const auto users = c.world.query("SELECT SFZMHM FROM users WHERE YHDH = ?1", {r.doc("YHDH")});
        if (users.empty())
            return refused("用户不存在");
        const auto licences = c.world.query("SELECT SJHM FROM licences WHERE SFZMHM = ?1", {r.doc("SFZMHM")});
        if (licences.empty() || r.doc("SFZMHM").empty())
            return refused("驾驶证信息不存在");
        if (users.front().at("SFZMHM") != r.doc("SFZMHM"))
            return refused("只能变更本人驾驶证的联系方式");
        if (licences.front().at("SJHM") != r.doc("YSJHM"))
            return refused("原手机号码不符");
        if (r.doc("LXZS").empty() || r.doc("YZBM").empty() || r.doc("SJHM").empty())
            return refused("联系方式不完整");
        c.world.execute("UPDATE licences SET LXZSXXDZ = ?2, LXZSYZBM = ?3, SJHM = ?4, DZYX = ?5,"
                        " LXDH = CASE WHEN ?6 = '' THEN LXDH ELSE ?6 END, GXSJ = ?7 WHERE SFZMHM = ?1",
            {r.doc("SFZMHM"), r.doc("LXZS"), r.doc("YZBM"), r.doc("SJHM"), r.doc("DZYX"), r.doc("LXDH"),
                timeText(c.now)});
        return accepted("变更成功");
    });
}

// V031: the owner changes the contact data of his vehicle, proving it by the engine-number tail.
// A typed former number must be the vehicle's; an empty telephone or division keeps the one held.
std::string changeVehicleContact(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        Row veh, user;
        if (const auto refusal = ownVehicle(c, "只能变更本人机动车的联系方式", veh, user))
            return refused(*refusal);
        if (!r.doc("YSJHM").empty() && r.doc("YSJHM") != veh.at("SJHM"))
            return refused("原手机号码不符");
        if (r.doc("ZZXXDZ").empty() || r.doc("YZBM1").empty() || r.doc("SJHM").empty())
            return refused("联系方式不完整");
        c.world.execute("UPDATE vehicles SET ZZXXDZ = ?3, YZBM1 = ?4, SJHM = ?5, DZYX = ?6,"
                        " ZZXZQH = CASE WHEN ?7 = '' THEN ZZXZQH ELSE ?7 END,"
                        " LXDH = CASE WHEN ?8 = '' THEN LXDH ELSE ?8 END, GXRQ = ?9 WHERE HPHM = ?1 AND HPZL = ?2",
            {r.doc("HPHM"), r.doc("HPZL"), r.doc("ZZXXDZ"), r.doc("YZBM1"), r.doc("SJHM"), r.doc("DZYX"),
                r.doc("ZZXZQH"), r.doc("LXDH"), timeText(c.now)});
        return accepted("变更成功");
    });
}

} // namespace

const std::vector<HandlerEntry> &businessHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"D020", Operation::QueryData, licenceFlows},
        {"D022", Operation::WriteData, applyLicenceReissue},
        {"D031", Operation::WriteData, changeLicenceContact},
        {"V020", Operation::QueryData, vehicleFlows},
        {"V022", Operation::WriteData, applyVehicleReissue},
        {"V031", Operation::WriteData, changeVehicleContact},
    };
    return *table;
}

} // namespace fake
