// Handlers of the appointments at the service halls: the places of an authority, the time slots of
// a place from the service's today on, booking and cancelling, and the appointments of a licence
// or of a vehicle.
//
// A slot's places are counted, never stored: what a slot offers less those booked outside the
// world (BOOKED) and the appointments made for its day. Booking therefore takes a place and
// cancelling frees it without any counter to keep in step.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fake {

namespace {

// Business lines of an appointment ("LX", and "YWLX" of the time-slot query).
const char *const kLicenceLine = "2";
const char *const kVehicleLine = "1";

std::string lineName(const std::string &lx)
{
    return lx == kLicenceLine ? "驾驶证业务" : "机动车业务";
}

int numberOf(const std::string &text)
{
    try {
        return std::stoi(text);
    } catch (const std::exception &) {
        return 0;
    }
}

// One slot on its day, with its places counted.
struct Slot
{
    Row plan;
    std::string day;
    int offered = 0;
    int booked = 0;

    int left() const { return std::max(0, offered - booked); }
};

Slot counted(const World &world, Row plan, const std::string &day)
{
    Slot slot;
    slot.offered = numberOf(plan.at("YYRS"));
    slot.booked = numberOf(plan.at("BOOKED"))
        + numberOf(world.value("SELECT count(*) FROM appointments WHERE YWBLDD = ?1 AND LX = ?2 AND "
                               "YYRQ = ?3 AND YYCC = ?4",
            {plan.at("LQDDM"), plan.at("YWLX"), day, plan.at("YYCC")}));
    slot.day = day;
    slot.plan = std::move(plan);
    return slot;
}

// The slots of place for line, on their days counted from the service's today, in day order.
std::vector<Slot> slotsOf(HandlerContext &c, const std::string &place, const std::string &line)
{
    std::vector<Slot> slots;
    for (Row &plan : c.world.query("SELECT * FROM slots WHERE LQDDM = ?1 AND YWLX = ?2 "
                                   "ORDER BY CAST(DAYOFFSET AS INTEGER), YYCC",
             {place, line})) {
        const std::string day = dateText(c.now, numberOf(plan.at("DAYOFFSET")));
        slots.push_back(counted(c.world, std::move(plan), day));
    }
    return slots;
}

std::string places(HandlerContext &c)
{
    return acceptedRows(c.world.query("SELECT * FROM places WHERE FZJG = ?1 ORDER BY LQDDM", {c.request.doc("FZJG")}));
}

std::string timeSlots(HandlerContext &c)
{
    const Request &r = c.request;
    if (c.world.query("SELECT LQDDM FROM places WHERE LQDDM = ?1 AND FZJG = ?2", {r.doc("YWBLDD"), r.doc("FZJG")})
            .empty())
        return acceptedRows({});
    std::vector<Row> rows;
    for (const Slot &slot : slotsOf(c, r.doc("YWBLDD"), r.doc("YWLX"))) {
        rows.push_back({{"C_YYCC", slot.plan.at("C_YYCC")}, {"DAY", slot.day}, {"KYYRS", std::to_string(slot.left())},
            {"YYCC", slot.plan.at("YYCC")}, {"YYRS", std::to_string(slot.offered)},
            {"YYYRS", std::to_string(slot.booked)}});
    }
    return acceptedRows(rows);
}

// The person the booking is for must be the account's holder: the licence holder for a licence
// appointment, the owner of the vehicle for a vehicle appointment. Gives the vehicle record of a
// vehicle appointment, or the refusal.
std::optional<std::string> bookingRefusal(HandlerContext &c, Row &vehicle)
{
    const Request &r = c.request;
    const std::string lx = r.doc("LX");
    if (lx != kLicenceLine && lx != kVehicleLine)
        return std::string("预约业务类型错误");
    const auto users = c.world.query("SELECT SFZMHM FROM users WHERE YHDH = ?1", {r.doc("YHDH")});
    if (users.empty())
        return std::string("用户不存在");
    if (r.doc("SFZMHM").empty() || users.front().at("SFZMHM") != r.doc("SFZMHM"))
        return std::string("只能预约本人的业务");
    if (lx == kLicenceLine) {
        if (c.world.query("SELECT SFZMHM FROM licences WHERE SFZMHM = ?1", {r.doc("SFZMHM")}).empty())
            return std::string("驾驶证信息不存在");
        return std::nullopt;
    }
    const auto vehicles
        = c.world.query("SELECT * FROM vehicles WHERE HPHM = ?1 AND HPZL = ?2", {r.doc("HPHM"), r.doc("HPZL")});
    if (vehicles.empty())
        return std::string("机动车信息不存在");
    if (vehicles.front().at("SFZMHM") != r.doc("SFZMHM"))
        return std::string("只能预约本人机动车的业务");
    vehicle = vehicles.front();
    return std::nullopt;
}

std::string book(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        Row vehicle;
        if (const auto refusal = bookingRefusal(c, vehicle))
            return refused(*refusal);
        const auto places = c.world.query("SELECT * FROM places WHERE LQDDM = ?1", {r.doc("YWBLDD")});
        if (places.empty())
            return refused("业务办理地点不存在");
        std::optional<Slot> chosen;
        for (Slot &slot : slotsOf(c, r.doc("YWBLDD"), r.doc("LX"))) {
            if (slot.day == r.doc("YYRQ") && slot.plan.at("YYCC") == r.doc("YYCC"))
                chosen = std::move(slot);
        }
        if (!chosen)
            return refused("预约场次不存在");
        if (!c.world
                 .query("SELECT LX FROM appointments WHERE LX = ?1 AND SFZMHM = ?2 AND HPHM = ?3 AND HPZL = ?4 AND "
                        "YWBLDD = ?5 AND YYRQ = ?6 AND YYCC = ?7",
                     {r.doc("LX"), r.doc("SFZMHM"), vehicle.empty() ? "" : vehicle.at("HPHM"),
                         vehicle.empty() ? "" : vehicle.at("HPZL"), r.doc("YWBLDD"), r.doc("YYRQ"), r.doc("YYCC")})
                 .empty())
            return refused("已预约该场次");
        if (chosen->left() == 0)
            return refused("该场次已约满");
        c.world.execute("INSERT INTO appointments (CZIP, CZSJ, C_HPZL, C_JLZT, C_LX, C_SJLY, C_YWBLDD, C_YYCC, HPHM,"
                        " HPZL, JLZT, LX, QDBJ, SFZMHM, SJHM, SJLY, XM, YHDH, YWBLDD, YWLX, YYCC, YYRQ)"
                        " VALUES (?1, ?2, ?3, '已预约', ?4, '手机客户端', ?5, ?6, ?7, ?8, '1', ?9, '0', ?10, ?11,"
                        " ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
            {r.doc("CZIP"), timeText(c.now), vehicle.empty() ? "" : vehicle.at("C_HPZL"), lineName(r.doc("LX")),
                places.front().at("LQDMC"), chosen->plan.at("C_YYCC"), vehicle.empty() ? "" : vehicle.at("HPHM"),
                vehicle.empty() ? "" : vehicle.at("HPZL"), r.doc("LX"), r.doc("SFZMHM"), r.doc("SJHM"), r.doc("SJLY"),
                r.doc("XM"), r.doc("YHDH"), r.doc("YWBLDD"), r.doc("YWLX"), r.doc("YYCC"), r.doc("YYRQ")});
        c.note("T061: " + r.doc("SFZMHM") + " booked " + r.doc("YWBLDD") + " " + r.doc("YYRQ") + " " + r.doc("YYCC"));
        return accepted("预约成功");
    });
}

// Cancels the appointment the document names; only the account that made it may.
std::string cancel(HandlerContext &c)
{
    const Request &r = c.request;
    return answerInTransaction(c.world, [&] {
        const auto found = c.world.query("SELECT rowid AS ID, YHDH FROM appointments WHERE LX = ?1 AND SFZMHM = ?2 "
                                         "AND YWBLDD = ?3 AND YYRQ = ?4 AND YYCC = ?5 ORDER BY rowid LIMIT 1",
            {r.doc("LX"), r.doc("SFZMHM"), r.doc("YWBLDD"), r.doc("YYRQ"), r.doc("YYCC")});
        if (found.empty())
            return refused("预约信息不存在");
        if (found.front().at("YHDH") != r.hdr("LoginUser"))
            return refused("只能解除本人的预约");
        c.world.execute("DELETE FROM appointments WHERE rowid = ?1", {found.front().at("ID")});
        return accepted("解除预约成功");
    });
}

std::string licenceAppointments(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("SFZMHM").empty())
        return refused("查询条件错误");
    return acceptedRows(c.world.query("SELECT * FROM appointments WHERE LX = ?1 AND SFZMHM = ?2 "
                                      "ORDER BY YYRQ, YYCC, rowid",
        {r.doc("LX"), r.doc("SFZMHM")}));
}

std::string vehicleAppointments(HandlerContext &c)
{
    const Request &r = c.request;
    if (r.doc("HPHM").empty() || r.doc("HPZL").empty())
        return refused("查询条件错误");
    return acceptedRows(c.world.query("SELECT * FROM appointments WHERE LX = ?1 AND HPHM = ?2 AND HPZL = ?3 "
                                      "ORDER BY YYRQ, YYCC, rowid",
        {kVehicleLine, r.doc("HPHM"), r.doc("HPZL")}));
}

} // namespace

const std::vector<HandlerEntry> &appointmentHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"T070", Operation::QueryData, places},
        {"T065", Operation::QueryData, timeSlots},
        {"T061", Operation::WriteData, book},
        {"T064", Operation::WriteData, cancel},
        {"T066", Operation::QueryData, licenceAppointments},
        {"T067", Operation::QueryData, vehicleAppointments},
    };
    return *table;
}

} // namespace fake
