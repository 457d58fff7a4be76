#pragma once

#include <string>

#include "licence/api/biz_appoint_info_parser.h"
#include "licence/api/drv_lic_bldd_parser.h"
#include "licence/api/drv_lic_yycc_parser.h"
#include "service/drv_flow_info_parser.h"
#include "service/net_data_recv.h"

struct VehicleInfoNode;

// The calls of the driver-licence businesses: appointment places, time slots, booking (of a
// licence or, for the vehicle booking, of a vehicle), list and cancellation; the SMS code and the
// licence reissue application; the licence holder's contact change; the business-progress query.
//
// A screen holds one object and makes one call at a time. Each operation sends exactly one
// request, synchronously on the caller's thread, and never throws; afterwards `_success` and
// `error` describe the call (error is the service's message after a refusal, the call layer's
// text after a transport failure). Values are sent as given, empty texts as empty texts;
// "authority" is the issuing-authority code sent as the header's "Fzjg". A query returns its
// parser: filled from an accepted answer (an accepted answer without rows leaves code "0" and the
// list empty), or as constructed (code "", no rows) when the call failed. A write returns true
// when the service accepted it.
class DrvLicBiz_API : public NetDataRecv
{
public:
    DrvLicBiz_API();
    DrvLicBiz_API(const DrvLicBiz_API &) = delete;
    DrvLicBiz_API &operator=(const DrvLicBiz_API &) = delete;

    // The appointments of business line lx ("2" licence) made for identity number sfzmhm
    // ("T066").
    BizAppointInfoParser queryAppointments(
        const std::string &sfzmhm, const std::string &lx, const std::string &authority);

    // Cancels an appointment ("T064"); every value, czip and sjly included, is sent as given (the
    // licence list passes those of the appointment record).
    bool cancelAppointment(const std::string &lx, const std::string &sfzmhm, const std::string &ywbldd,
        const std::string &yyrq, const std::string &yycc, const std::string &czip, const std::string &sjly,
        const std::string &authority);

    // Asks for an SMS code to mobile number sjhm ("S001"). The SMS header's "Gnid" is "DRV_A",
    // "DRV_F" or "DRV_G" for the reason "A" (renewal), "F" (loss) or "G" (damage); any other
    // reason sends no "Gnid".
    bool getSMSCode(const std::string &sjhm, const std::string &reason, const std::string &authority);

    // Applies for a licence reissue or renewal of reason ywyy, confirmed by the SMS code sent to
    // mobile ("D022"): business class "C", no fee, nothing picked up at a hall, with the device's
    // local address. The SMS header carries "Gnid" by ywyy as getSMSCode, "Sjhm" mobile and
    // "VerificationCode" smsCode.
    bool applyLicenceReissue(const std::string &sfzmhm, const std::string &ywyy, const std::string &lxdz,
        const std::string &lxdh, const std::string &mobile, const std::string &smsCode, const std::string &authority);

    // The service places of the authority ("T070"); the authority is sent in the document too.
    DrvLic_BLDDParser queryBizPlaces(const std::string &authority);

    // The time slots of place ywbldd (a place's LQDDM) for business ywlx ("T065").
    DrvLic_YYCCParser queryBizSessions(
        const std::string &ywbldd, const std::string &ywlx, const std::string &authority);

    // Books a licence appointment ("T061"): no plate, the device's local address as "CZIP".
    bool appointDriverBiz(const std::string &authority, const std::string &yhdh, const std::string &ywlx,
        const std::string &ywbldd, const std::string &yyrq, const std::string &yycc, const std::string &lx,
        const std::string &sfzmhm, const std::string &xm, const std::string &sjhm);

    // Books a vehicle appointment ("T061") for the full vehicle record: its plate, its owner's
    // identity number, mobile and name (SYR, sent as "XM"), with the record's FZJG as authority.
    bool appointVehicleBiz(const VehicleInfoNode &record, const std::string &yhdh, const std::string &ywlx,
        const std::string &ywbldd, const std::string &yyrq, const std::string &yycc, const std::string &lx);

    // Changes a licence holder's contact data ("D031"): address lxzs, postcode yzbm, mobile sjhm
    // (ysjhm the mobile before the change), telephone lxdh, e-mail dzyx; zdbh is the device's
    // address text.
    bool changeContactInfo(const std::string &authority, const std::string &zdbh, const std::string &yhdh,
        const std::string &sfzmhm, const std::string &lxzs, const std::string &yzbm, const std::string &sjhm,
        const std::string &ysjhm, const std::string &lxdh, const std::string &dzyx);

    // The licence business applications of sfzmhm for business class ywlx and reason ywyy ("" all
    // reasons), every one on one page ("D020").
    DrvFlowInfoParser queryDrvFlow(
        const std::string &authority, const std::string &sfzmhm, const std::string &ywlx, const std::string &ywyy);
};
