// The field tables of the appointment records and their parsers. All three read by the list rule
// of QueryInfo::parseList, as does the vehicle appointment parser.
#include "licence/api/biz_appoint_info_parser.h"
#include "licence/api/drv_lic_bldd_parser.h"
#include "licence/api/drv_lic_yycc_parser.h"
#include "service/json_read.h"

SERVICE_RECORD_DEFINITIONS(DrvLic_BLDDNode, DRV_LIC_BLDD_FIELDS)
SERVICE_RECORD_DEFINITIONS(DrvLic_YYCCNode, DRV_LIC_YYCC_FIELDS)
SERVICE_RECORD_DEFINITIONS(BizAppointInfoNode, APPOINT_INFO_FIELDS)

DrvLic_BLDDParser::DrvLic_BLDDParser() = default;
DrvLic_BLDDParser::~DrvLic_BLDDParser() = default;

bool DrvLic_BLDDParser::parse(const std::string &reply)
{
    return parseList(reply, DrvLic_BLDDNode::fields(), vc_info);
}

DrvLic_YYCCParser::DrvLic_YYCCParser() = default;
DrvLic_YYCCParser::~DrvLic_YYCCParser() = default;

bool DrvLic_YYCCParser::parse(const std::string &reply)
{
    return parseList(reply, DrvLic_YYCCNode::fields(), vc_info);
}

BizAppointInfoParser::BizAppointInfoParser() = default;
BizAppointInfoParser::~BizAppointInfoParser() = default;

bool BizAppointInfoParser::parse(const std::string &reply)
{
    return parseList(reply, BizAppointInfoNode::fields(), vc_info);
}
