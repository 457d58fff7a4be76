// Handlers of the violations: one page of a licence's or a vehicle's violations, and processing
// one violation online for a licence.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"

#include <string>
#include <vector>

namespace fake {

namespace {

// Largest page the service hands out.
constexpr int kMaxPageSize = 100;

// A positive decimal number of at most six digits, else 0.
int positiveNumber(const std::string &text)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

// One page of the violations that match where (an SQL condition over params ?1 .. ?n), newest
// first, together with the number of all that match. The payment filter v_jkbj ("" any, "0"
// unpaid, "1" paid) and the processing filter v_clbj ("" any, "0" unprocessed, "1" processed)
// come from the document.
std::string violationPage(HandlerContext &c, const std::string &where, std::vector<std::string> params)
{
    const Request &r = c.request;
    const int page = positiveNumber(r.doc("pagenum"));
    const int size = positiveNumber(r.doc("pagesize"));
    if (page == 0 || size == 0 || size > kMaxPageSize)
        return refused("分页参数错误");
    const std::string jkbj = r.doc("v_jkbj");
    const std::string clbj = r.doc("v_clbj");
    if ((jkbj != "" && jkbj != "0" && jkbj != "1") || (clbj != "" && clbj != "0" && clbj != "1"))
        return refused("查询条件错误");

    const std::string jkbjParam = "?" + std::to_string(params.size() + 1);
    const std::string clbjParam = "?" + std::to_string(params.size() + 2);
    params.push_back(jkbj);
    params.push_back(clbj);
    const std::string condition = " FROM violations WHERE " + where + " AND (" + jkbjParam
        + " = '' OR JKBJ = " + jkbjParam + ") AND (" + clbjParam + " = '' OR (CLSJ <> '') = (" + clbjParam + " = '1'))";
    const int total = std::stoi(c.world.value("SELECT count(*)" + condition, params));
    const std::vector<Row> rows = c.world.query("SELECT *" + condition + " ORDER BY WFSJ DESC, XH LIMIT "
            + std::to_string(size) + " OFFSET " + std::to_string(static_cast<long long>(page - 1) * size),
        params);
    return acceptedPage(rows, total);
}

std::string licenceViolations(HandlerContext &c)
{
    const std::string jszh = c.request.doc("v_jszh");
    // An empty licence number would match every violation no driver has been named for yet.
    if (jszh.empty())
        return refused("查询条件错误");
    return violationPage(c, "JSZH = ?1", {jszh});
}

std::string plateViolations(HandlerContext &c)
{
    const std::string hphm = c.request.doc("v_hphm");
    const std::string hpzl = c.request.doc("v_hpzl");
    if (hphm.empty() || hpzl.empty())
        return refused("查询条件错误");
    return violationPage(c, "HPHM = ?1 AND HPZL = ?2", {hphm, hpzl});
}

// Processes an unprocessed violation for the licence the document names, once its archive
// number matches the service's record: the driver's details go into the violation, which gets
// its processing time and a new penalty decision number, answered as the message.
std::string processViolation(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        const auto violations = c.world.query("SELECT * FROM violations WHERE XH = ?1", {r.doc("XH")});
        if (violations.empty())
            return refused("违法记录不存在");
        const Row &ill = violations.front();
        const auto licences
            = c.world.query("SELECT * FROM licences WHERE SFZMHM = ?1 AND DABH = ?2", {r.doc("JSZH"), r.doc("DABH")});
        if (licences.empty() || r.doc("DABH").empty())
            return refused("驾驶证信息不符");
        if (c.world.query("SELECT YHDH FROM users WHERE YHDH = ?1", {r.doc("YHDH")}).empty())
            return refused("用户不存在");
        if (!ill.at("JSZH").empty() && ill.at("JSZH") != r.doc("JSZH"))
            return refused("该违法记录不属于此驾驶证");
        if (!ill.at("CLSJ").empty() || ill.at("JKBJ") == "1")
            return refused("该违法已处理");
        const Row &lic = licences.front();
        const std::string decision = c.world.nextNumber("JDSBH");
        const std::string now = timeText(c.now);
        c.world.execute("UPDATE violations SET CLSJ = ?1, GXSJ = ?1, JDSBH = ?2, JSZH = ?3, DABH = ?4, DSR = ?5,"
                        " DH = ?6, LXFS = ?7, ZSXXDZ = ?8, ZSXZQH = ?9, ZJCX = ?10 WHERE XH = ?11",
            {now, decision, lic.at("SFZMHM"), lic.at("DABH"), lic.at("XM"), r.doc("DH"), r.doc("LXFS"), r.doc("ZSXXDZ"),
                r.doc("ZSXZQH"), lic.at("ZJCX"), ill.at("XH")});
        c.note("X021: violation " + ill.at("XH") + " processed, decision " + decision);
        return accepted(decision);
    });
}

} // namespace

const std::vector<HandlerEntry> &violationHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"X011", Operation::QueryData, licenceViolations},
        {"X020", Operation::QueryData, plateViolations},
        {"X021", Operation::WriteData, processViolation},
    };
    return *table;
}

} // namespace fake
