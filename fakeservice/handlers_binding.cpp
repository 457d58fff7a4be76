// Handlers of the full licence and vehicle records and of the bindings between them and accounts.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"

#include <functional>

namespace fake {

namespace {

// Looks up licence and vehicle records, and lists, adds and removes the rows that tie them to
// accounts. The handlers take their parameters from the request document and answer with rows, an
// acceptance or a refusal. Both bind handlers go through bindToAccount, which finds the account
// first and hands its identity number to their callback. The SXH stored when binding sets the
// order of the lists and is the number, together with YHDH, that an unbind call has to give.
// bindingHandlers pairs the call codes with these functions.
std::string licenceRecord(HandlerContext &c)
{
    return acceptedRows(c.world.query("SELECT * FROM licences WHERE SFZMHM = ?1", {c.request.doc("SFZMHM")}));
}

// A plate alone does not select a vehicle: HPHM and HPZL must both match.
std::string vehicleRecord(HandlerContext &c)
{
    return acceptedRows(c.world.query(
        "SELECT * FROM vehicles WHERE HPHM = ?1 AND HPZL = ?2", {c.request.doc("HPHM"), c.request.doc("HPZL")}));
}

std::string boundLicences(HandlerContext &c)
{
    // The cast sorts SXH by value, so 9 comes before 10; compared as text, 10 would come first.
    return acceptedRows(c.world.query(
        "SELECT * FROM drv_bindings WHERE YHDH = ?1 ORDER BY CAST(SXH AS INTEGER)", {c.request.doc("YHDH")}));
}

std::string boundVehicles(HandlerContext &c)
{
    return acceptedRows(c.world.query(
        "SELECT * FROM veh_bindings WHERE YHDH = ?1 ORDER BY CAST(SXH AS INTEGER)", {c.request.doc("YHDH")}));
}

// Answers a binding in one transaction: refuses when the account is unknown, else lets bind
// answer with the account's identity document number.
std::string bindToAccount(HandlerContext &c, const std::function<std::string(const std::string &owner)> &bind)
{
    return answerInTransaction(c.world, [&] {
        const auto users = c.world.query("SELECT SFZMHM FROM users WHERE YHDH = ?1", {c.request.doc("YHDH")});
        // The emptiness test has to come first, as front() on an empty result is undefined. bind
        // runs inside the transaction, so its checks and its insert belong together.
        return users.empty() ? refused("用户不存在") : bind(users.front().at("SFZMHM"));
    });
}

// Binds a licence the service holds with this archive number to the account of its holder; the
// binding's texts come from the service's own record.
std::string bindLicence(HandlerContext &c)
{
    const Request &r = c.request;
    return bindToAccount(c, [&](const std::string &owner) {
        const auto licences
            = c.world.query("SELECT * FROM licences WHERE SFZMHM = ?1 AND DABH = ?2", {r.doc("SFZMHM"), r.doc("DABH")});
        // An empty DABH is refused even if a stored licence has an empty one too and the query
        // matched it.
        if (licences.empty() || r.doc("DABH").empty())
            return refused("驾驶证信息不符");
        const Row &lic = licences.front();
        if (lic.at("SFZMHM") != owner)
            return refused("只能绑定本人的驾驶证");
        // Only this account's bindings count as duplicates.
        if (!c.world
                 .query(
                     "SELECT SXH FROM drv_bindings WHERE YHDH = ?1 AND SFZMHM = ?2", {r.doc("YHDH"), lic.at("SFZMHM")})
                 .empty())
            return refused("该驾驶证已绑定");
        // ?10 fills both GXSJ and CCBDSJ, so a new row has equal times. JLZT is a literal, which
        // is why FZJG, the column after it, takes ?12. C_SFZMHM is the number in parentheses: 123
        // is stored as (123).
        c.world.execute("INSERT INTO drv_bindings (YHDH, C_SFZMHM, YHLX, SXH, SFZMMC, SFZMHM, DABH, XH, XM,"
                        " GXSJ, BZ, JLZT, FZJG, CCBDSJ)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, '1', ?12, ?10)",
            {r.doc("YHDH"), "(" + lic.at("SFZMHM") + ")", r.doc("YHLX"), c.world.nextNumber("SXH"), lic.at("SFZMMC"),
                lic.at("SFZMHM"), lic.at("DABH"), lic.at("XH"), lic.at("XM"), timeText(c.now), r.doc("BZ"),
                lic.at("FZJG")});
        return accepted("绑定成功");
    });
}

// Binds a vehicle the service holds to the account of its owner.
std::string bindVehicle(HandlerContext &c)
{
    const Request &r = c.request;
    return bindToAccount(c, [&](const std::string &owner) {
        const auto vehicles
            = c.world.query("SELECT * FROM vehicles WHERE HPHM = ?1 AND HPZL = ?2", {r.doc("HPHM"), r.doc("HPZL")});
        if (vehicles.empty())
            return refused("机动车信息不符");
        const Row &veh = vehicles.front();
        // Without the empty test, an account with no identity number would match a vehicle whose
        // SFZMHM is empty.
        if (owner.empty() || veh.at("SFZMHM") != owner)
            return refused("只能绑定本人的机动车");
        // The same plate under another HPZL is a different vehicle and can still be bound.
        if (!c.world
                 .query("SELECT SXH FROM veh_bindings WHERE YHDH = ?1 AND HPHM = ?2 AND HPZL = ?3",
                     {r.doc("YHDH"), veh.at("HPHM"), veh.at("HPZL")})
                 .empty())
            return refused("该机动车已绑定");
        // SXH is drawn from the same counter as for licence bindings. ?8 fills both CCBDSJ and
        // GXSJ.
        c.world.execute("INSERT INTO veh_bindings (YHDH, YHLX, SXH, JDCXH, HPHM, JDCSYR, SJHM, CCBDSJ, GXSJ,"
                        " BZ, JLZT, FZJG, C_HPZL, HPZL)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8, ?9, '1', ?10, ?11, ?12)",
            {r.doc("YHDH"), r.doc("YHLX"), c.world.nextNumber("SXH"), veh.at("XH"), veh.at("HPHM"), veh.at("SYR"),
                veh.at("SJHM"), timeText(c.now), r.doc("BZ"), veh.at("FZJG"), veh.at("C_HPZL"), veh.at("HPZL")});
        return accepted("绑定成功");
    });
}

// The account is part of the condition, so an SXH belonging to another account deletes nothing and
// is refused, just like an unknown one.
std::string unbindLicence(HandlerContext &c)
{
    const int removed = c.world.execute(
        "DELETE FROM drv_bindings WHERE SXH = ?1 AND YHDH = ?2", {c.request.doc("SXH"), c.request.doc("YHDH")});
    return removed == 0 ? refused("绑定记录不存在") : accepted("解除绑定成功");
}

std::string unbindVehicle(HandlerContext &c)
{
    const int removed = c.world.execute(
        "DELETE FROM veh_bindings WHERE SXH = ?1 AND YHDH = ?2", {c.request.doc("SXH"), c.request.doc("YHDH")});
    return removed == 0 ? refused("绑定记录不存在") : accepted("解除绑定成功");
}

} // namespace

const std::vector<HandlerEntry> &bindingHandlers()
{
    // Built on the first call and never deleted, so the returned reference stays valid even while
    // other statics are destroyed at exit.
    static const auto *table = new std::vector<HandlerEntry> {
        {"D010", Operation::QueryData, licenceRecord},
        {"V010", Operation::QueryData, vehicleRecord},
        {"RES_T020", Operation::QueryDataRes, boundLicences},
        {"RES_T021", Operation::WriteDataRes, bindLicence},
        {"RES_T022", Operation::WriteDataRes, unbindLicence},
        {"RES_T030", Operation::QueryDataRes, boundVehicles},
        {"RES_T031", Operation::WriteDataRes, bindVehicle},
        {"RES_T032", Operation::WriteDataRes, unbindVehicle},
    };
    return *table;
}

} // namespace fake
