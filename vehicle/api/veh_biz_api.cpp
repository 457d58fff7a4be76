/*
 * Each operation builds one request document, sends it under a service code and reduces the answer
 * to a plain result. Writes go through send, either with an authority or with a ready SMS header,
 * and count as accepted when checkResult gives 1. Queries pass this object to service::parsedQuery
 * and return the parser it yields. A reissue takes two calls: getSMSCode asks for the code, then
 * reissuePlate sends that code back in a header built on the same "VEH_" function name.
 */
#include "vehicle/api/veh_biz_api.h"

#include "service/base_soap_header.h"
#include "service/cl_info.h"
#include "service/parsed_query.h"
#include "service/record_api_support.h"
#include "service/user_info.h"
#include "service/vehicle_info_api.h" // lastSixChars
#include "service/vehicle_info_node.h"

namespace {

// The kind of the generic send for WriteData.
constexpr int kWriteData = 2;

} // namespace

VehBizAPI::VehBizAPI() = default;

bool VehBizAPI::reissuePlate(
    char type, const VehicleInfoNode &record, const std::string &pzsqyy, const std::string &smsCode)
{
    // The count-and-character constructor makes a one-character text: 'B' gives "B", sent as
    // "YWYY" and again as the end of the "Gnid" "VEH_B".
    const std::string ywyy(1, type);
    // One copy of the user serves document and header, so identity number, user code and mobile
    // come from the same reading.
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    // New plates are taken in ("QHP" "3"); only the inspection mark has its own fee flag.
    const std::string doc = service::requestDocument({{"FDJH", lastSixChars(record.FDJH)}, {"HPHM", record.HPHM},
        {"HPZL", record.HPZL}, {"JFBJ", type == 'H' ? "2" : "0"}, {"LQDMC", ""}, {"LXDH", record.SJHM},
        {"LXDZ", record.ZSXXDZ}, {"PZLQD", ""}, {"PZSQYY", pzsqyy}, {"QHP", type == 'A' ? "3" : ""},
        {"SFZMHM", user.SFZMHM}, {"SJLY", service::kSystemCategory}, {"YHDH", user.YHDH}, {"YWLX", "K"}, {"YWYY", ywyy},
        {"ZDBH", localIpAddress()}});
    // The header's mobile is the current user's, while the document's "LXDH" is the mobile of the
    // vehicle record; the two can differ.
    SmsHeader header;
    header.setGnid("VEH_" + ywyy);
    header.setFzjg(record.FZJG.c_str());
    header.setVerificationCode(smsCode);
    header.setSjhm(user.SJHM);
    return checkResult(send(kWriteData, "V022", doc, header)) == 1;
}

bool VehBizAPI::getSMSCode(const std::string &sjhm, const std::string &type, const std::string &authority)
{
    SmsHeader header;
    header.setFzjg(authority.c_str());
    // Plates "A", vehicle licence "B", inspection mark "H"; any other type names no function.
    for (const char *known : {"A", "B", "H"})
        if (type == known)
            header.setGnid(std::string("VEH_") + known);
    // The send with a ready header attaches it and writes (WriteData) with category and serial.
    return checkResult(send(kWriteData, "S001", service::requestDocument({{"SJHM", sjhm}}), header)) == 1;
}

bool VehBizAPI::changeOwnerContact(const NetSysUserVeh::UserInfo &user, const VehicleInfoNode &record,
    const std::string &zzxxdz, const std::string &zzxzqh, const std::string &yzbm1, const std::string &ysjhm,
    const std::string &dzyx, const std::string &lxdh, const std::string &sjhm)
{
    // The user comes from the caller here, not from NetSysUserVeh as in reissuePlate, so the
    // caller decides whose identity number and user code are sent.
    const std::string doc = service::requestDocument({{"DZYX", dzyx}, {"FDJH", lastSixChars(record.FDJH)},
        {"HPHM", record.HPHM}, {"HPZL", record.HPZL}, {"LXDH", lxdh}, {"SFZMHM", user.SFZMHM}, {"SJHM", sjhm},
        {"SJLY", service::kSystemCategory}, {"YHDH", user.YHDH}, {"YSJHM", ysjhm}, {"YZBM1", yzbm1},
        {"ZDBH", localIpAddress()}, {"ZZXXDZ", zzxxdz}, {"ZZXZQH", zzxzqh}});
    return checkResult(send(kWriteData, "V031", doc, record.FZJG)) == 1;
}

VehFlowInfoParser VehBizAPI::queryVehFlow(const CL_Info &vehicle, const std::string &code)
{
    // "ALL" asks for every business type: the service takes an empty type for that.
    const std::string doc = service::requestDocument({{"HPHM", vehicle.HPHM}, {"HPZL", vehicle.HPZL}, {"YWLX", "K"},
        {"YWYY", code == "ALL" ? std::string() : code}, {"pagenum", "1"}, {"pagesize", "0"}});
    return service::parsedQuery<VehFlowInfoParser>(*this, "V020", doc, vehicle.FZJG);
}

Veh_YWYY_InfoParser VehBizAPI::queryVehAppointments(const CL_Info &vehicle)
{
    return service::parsedQuery<Veh_YWYY_InfoParser>(
        *this, "T067", service::requestDocument({{"HPHM", vehicle.HPHM}, {"HPZL", vehicle.HPZL}}), vehicle.FZJG);
}

bool VehBizAPI::cancelAppointment(const Veh_YWYY_InfoNode &appointment, const std::string &authority)
{
    // The document names no plate. The appointment's own fields carry the whole choice, so they
    // have to be passed on just as the list delivered them.
    const std::string doc = service::requestDocument(
        {{"CZIP", ""}, {"LX", appointment.LX}, {"SFZMHM", appointment.SFZMHM}, {"SJLY", service::kSystemCategory},
            {"YWBLDD", appointment.YWBLDD}, {"YYCC", appointment.YYCC}, {"YYRQ", appointment.YYRQ}});
    return checkResult(send(kWriteData, "T064", doc, authority)) == 1;
}
