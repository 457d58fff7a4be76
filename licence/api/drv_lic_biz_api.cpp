/*
 * Turns each licence and appointment operation into a request document, sends it under an
 * interface code and reduces the answer. Queries go through service::parsedQuery and return the
 * parser itself, while writes go through send with kWriteData and return a plain bool. The
 * authority is passed beside the document or, for the two operations that use an SmsHeader, inside
 * that header.
 */
#include "licence/api/drv_lic_biz_api.h"

#include "service/base_soap_header.h"
#include "service/parsed_query.h"
#include "service/record_api_support.h"
#include "service/vehicle_info_node.h"

namespace {

// The kind of the generic send for WriteData.
constexpr int kWriteData = 2;

// Marks an SMS header with the function of the reason: renewal "A", reissue after loss "F" or
// after damage "G". Any other reason names no function, and the header then has no "Gnid".
void setFunctionOfReason(SmsHeader &header, const std::string &reason)
{
    // Only an exact match counts: "F" gives "DRV_F", while "f", "AF" or an empty reason leaves the
    // header as it was.
    for (const char *known : {"A", "F", "G"})
        if (reason == known) {
            header.setGnid(std::string("DRV_") + known);
            return;
        }
}

} // namespace

DrvLicBiz_API::DrvLicBiz_API() = default;

BizAppointInfoParser DrvLicBiz_API::queryAppointments(
    const std::string &sfzmhm, const std::string &lx, const std::string &authority)
{
    // The authority is not a field of this document; it is handed over separately.
    return service::parsedQuery<BizAppointInfoParser>(
        *this, "T066", service::requestDocument({{"LX", lx}, {"SFZMHM", sfzmhm}}), authority);
}

bool DrvLicBiz_API::cancelAppointment(const std::string &lx, const std::string &sfzmhm, const std::string &ywbldd,
    const std::string &yyrq, const std::string &yycc, const std::string &czip, const std::string &sjly,
    const std::string &authority)
{
    // The address and the source (CZIP, SJLY) come from the caller, because a cancellation repeats
    // the values of the appointment's record. The booking methods fill in their own.
    const std::string doc = service::requestDocument({{"CZIP", czip}, {"LX", lx}, {"SFZMHM", sfzmhm}, {"SJLY", sjly},
        {"YWBLDD", ywbldd}, {"YYCC", yycc}, {"YYRQ", yyrq}});
    // Only a result of 1 counts as success; any other value becomes false, so the return value
    // alone does not tell a caller why the write failed.
    return checkResult(send(kWriteData, "T064", doc, authority)) == 1;
}

bool DrvLicBiz_API::getSMSCode(const std::string &sjhm, const std::string &reason, const std::string &authority)
{
    SmsHeader header;
    header.setFzjg(authority.c_str());
    // The document carries just the mobile number, so the reason reaches the service through this
    // header alone. An unknown reason does not stop the request.
    setFunctionOfReason(header, reason);
    // The send with a ready header attaches it and writes (WriteData) with category and serial.
    return checkResult(send(kWriteData, "S001", service::requestDocument({{"SJHM", sjhm}}), header)) == 1;
}

bool DrvLicBiz_API::applyLicenceReissue(const std::string &sfzmhm, const std::string &ywyy, const std::string &lxdz,
    const std::string &lxdh, const std::string &mobile, const std::string &smsCode, const std::string &authority)
{
    // Business class "C", no fee paid ("0"), nothing to pick up at a hall.
    const std::string doc = service::requestDocument(
        {{"JFBJ", "0"}, {"LQDMC", ""}, {"LXDH", lxdh}, {"LXDZ", lxdz}, {"PZLQD", ""}, {"SFZMHM", sfzmhm},
            {"SJLY", service::kSystemCategory}, {"YWLX", "C"}, {"YWYY", ywyy}, {"ZDBH", localIpAddress()}});
    SmsHeader header;
    // The reason is used twice, as YWYY in the document and as the function in the header. It goes
    // through the same helper as in getSMSCode, so passing the same reason to both calls marks
    // both requests alike.
    setFunctionOfReason(header, ywyy);
    header.setVerificationCode(smsCode);
    // The header gets the mobile number that goes with the code; the contact number lxdh is a
    // separate value and travels in the document.
    header.setSjhm(mobile);
    header.setFzjg(authority.c_str());
    return checkResult(send(kWriteData, "D022", doc, header)) == 1;
}

DrvLic_BLDDParser DrvLicBiz_API::queryBizPlaces(const std::string &authority)
{
    // Here the authority is needed twice: as the FZJG field of the document and as the separate
    // argument.
    return service::parsedQuery<DrvLic_BLDDParser>(
        *this, "T070", service::requestDocument({{"FZJG", authority}}), authority);
}

DrvLic_YYCCParser DrvLicBiz_API::queryBizSessions(
    const std::string &ywbldd, const std::string &ywlx, const std::string &authority)
{
    const std::string doc = service::requestDocument({{"FZJG", authority}, {"YWBLDD", ywbldd}, {"YWLX", ywlx}});
    return service::parsedQuery<DrvLic_YYCCParser>(*this, "T065", doc, authority);
}

bool DrvLicBiz_API::appointDriverBiz(const std::string &authority, const std::string &yhdh, const std::string &ywlx,
    const std::string &ywbldd, const std::string &yyrq, const std::string &yycc, const std::string &lx,
    const std::string &sfzmhm, const std::string &xm, const std::string &sjhm)
{
    // Uses the same interface and the same thirteen fields as appointVehicleBiz; a driver's
    // booking sends the vehicle fields HPHM and HPZL empty.
    const std::string doc = service::requestDocument({{"CZIP", localIpAddress()}, {"HPHM", ""}, {"HPZL", ""},
        {"LX", lx}, {"SFZMHM", sfzmhm}, {"SJHM", sjhm}, {"SJLY", service::kSystemCategory}, {"XM", xm}, {"YHDH", yhdh},
        {"YWBLDD", ywbldd}, {"YWLX", ywlx}, {"YYCC", yycc}, {"YYRQ", yyrq}});
    return checkResult(send(kWriteData, "T061", doc, authority)) == 1;
}

bool DrvLicBiz_API::appointVehicleBiz(const VehicleInfoNode &record, const std::string &yhdh, const std::string &ywlx,
    const std::string &ywbldd, const std::string &yyrq, const std::string &yycc, const std::string &lx)
{
    // The booking is made in the owner's name (SYR) with the owner's identity number and mobile.
    const std::string doc
        = service::requestDocument({{"CZIP", localIpAddress()}, {"HPHM", record.HPHM}, {"HPZL", record.HPZL},
            {"LX", lx}, {"SFZMHM", record.SFZMHM}, {"SJHM", record.SJHM}, {"SJLY", service::kSystemCategory},
            {"XM", record.SYR}, {"YHDH", yhdh}, {"YWBLDD", ywbldd}, {"YWLX", ywlx}, {"YYCC", yycc}, {"YYRQ", yyrq}});
    // The authority is taken from the vehicle record, which is why this method has no parameter
    // for it.
    return checkResult(send(kWriteData, "T061", doc, record.FZJG)) == 1;
}

bool DrvLicBiz_API::changeContactInfo(const std::string &authority, const std::string &zdbh, const std::string &yhdh,
    const std::string &sfzmhm, const std::string &lxzs, const std::string &yzbm, const std::string &sjhm,
    const std::string &ysjhm, const std::string &lxdh, const std::string &dzyx)
{
    // The ten parameters are all strings and come in a different order from the fields, so swapped
    // arguments would still compile; check each pair by name. ZDBH is the caller's value here,
    // whereas applyLicenceReissue fills it with the local address.
    const std::string doc
        = service::requestDocument({{"DZYX", dzyx}, {"LXDH", lxdh}, {"LXZS", lxzs}, {"SFZMHM", sfzmhm}, {"SJHM", sjhm},
            {"SJLY", service::kSystemCategory}, {"YHDH", yhdh}, {"YSJHM", ysjhm}, {"YZBM", yzbm}, {"ZDBH", zdbh}});
    return checkResult(send(kWriteData, "D031", doc, authority)) == 1;
}

DrvFlowInfoParser DrvLicBiz_API::queryDrvFlow(
    const std::string &authority, const std::string &sfzmhm, const std::string &ywlx, const std::string &ywyy)
{
    // Paging "0"/"0": every application on one page.
    const std::string doc = service::requestDocument(
        {{"SFZMHM", sfzmhm}, {"YWLX", ywlx}, {"YWYY", ywyy}, {"pagenum", "0"}, {"pagesize", "0"}});
    return service::parsedQuery<DrvFlowInfoParser>(*this, "D020", doc, authority);
}
