#pragma once

#include <string>

#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"
#include "service/veh_flow_info_parser.h"
#include "vehicle/api/veh_ywyy_info_parser.h"

struct CL_Info;
struct VehicleInfoNode;

// The calls of the vehicle businesses: the SMS code and the reissue of number plates, vehicle
// licence or inspection mark; the owner's contact change; the business-progress query of one
// vehicle; the list and cancellation of its appointments. (The booking goes through
// DrvLicBiz_API::appointVehicleBiz.)
//
// One call at a time per object. Each operation sends exactly one request, synchronously on the
// caller's thread, and never throws; afterwards `_success` and `error` describe the call. Values
// are sent as given, empty texts as empty texts. A query returns its parser: filled from an
// accepted answer (one without rows leaves code "0" and the list empty), or as constructed
// (code "", no rows) when the call failed. A write returns true when the service accepted it.
// The engine number is sent as its last six characters (the whole number when shorter).
class VehBizAPI : public NetDataRecv
{
public:
    VehBizAPI();
    VehBizAPI(const VehBizAPI &) = delete;
    VehBizAPI &operator=(const VehBizAPI &) = delete;

    // Applies for the reissue of type 'A' (number plates), 'B' (vehicle licence) or 'H'
    // (inspection mark) of the vehicle of the full record, for reason pzsqyy, confirmed by
    // smsCode ("V022"). Sent: the record's plate, engine-number tail, address ZSXXDZ and mobile
    // SJHM as contact; the current user's identity number and user code; business class "K";
    // "QHP" "3" for plates; fee flag "2" for the inspection mark, else "0"; the device's local
    // address. The SMS header carries "Gnid" "VEH_" + type, "Fzjg" the record's FZJG,
    // "VerificationCode" smsCode and "Sjhm" the current user's mobile.
    bool reissuePlate(char type, const VehicleInfoNode &record, const std::string &pzsqyy, const std::string &smsCode);

    // Asks for an SMS code to mobile sjhm ("S001"). The SMS header's "Gnid" is "VEH_A", "VEH_B"
    // or "VEH_H" for the type "A", "B" or "H"; any other type sends no "Gnid".
    bool getSMSCode(const std::string &sjhm, const std::string &type, const std::string &authority);

    // Changes the owner's contact data of the vehicle of the full record ("V031"): address zzxxdz
    // with its division code zzxzqh, postcode yzbm1, mobile sjhm (ysjhm the mobile before the
    // change), telephone lxdh, e-mail dzyx. Sent with the record's plate, engine-number tail and
    // FZJG as authority, user's identity number and user code, and the device's local address.
    bool changeOwnerContact(const NetSysUserVeh::UserInfo &user, const VehicleInfoNode &record,
        const std::string &zzxxdz, const std::string &zzxzqh, const std::string &yzbm1, const std::string &ysjhm,
        const std::string &dzyx, const std::string &lxdh, const std::string &sjhm);

    // The business applications of the bound vehicle with business type code ("ALL" for every
    // type, sent as ""), every one on one page ("V020"); the vehicle's FZJG is the authority.
    VehFlowInfoParser queryVehFlow(const CL_Info &vehicle, const std::string &code);

    // The appointments of the bound vehicle ("T067"); the vehicle's FZJG is the authority.
    Veh_YWYY_InfoParser queryVehAppointments(const CL_Info &vehicle);

    // Cancels the appointment ("T064") with its LX, SFZMHM, YWBLDD, YYCC and YYRQ; "CZIP" is
    // always "" and "SJLY" always "04", whatever the record holds.
    bool cancelAppointment(const Veh_YWYY_InfoNode &appointment, const std::string &authority);
};
