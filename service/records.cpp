// Field tables and comparisons of the service's records.
#include "service/cl_info.h"
#include "service/drv_flow_info_node.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/jzxx_info.h"
#include "service/record_api_support.h"
#include "service/veh_flow_info_node.h"
#include "service/vehicle_info_node.h"

SERVICE_RECORD_DEFINITIONS(JZ_Info, JZ_INFO_FIELDS)
SERVICE_RECORD_DEFINITIONS(CL_Info, CL_INFO_FIELDS)
SERVICE_RECORD_DEFINITIONS(DrvFlowInfoNode, DRV_FLOW_INFO_FIELDS)
SERVICE_RECORD_DEFINITIONS(VehFlowInfoNode, VEH_FLOW_INFO_FIELDS)
SERVICE_RECORD_DEFINITIONS(VehicleInfoNode, VEHICLE_INFO_FIELDS)
SERVICE_RECORD_FIELDS_DEFINITION(JZXX_Info, JZXX_INFO_FIELDS)

bool JZXX_Info::operator==(const JZXX_Info &other) const
{
    // Code is compared separately because recordFieldsEqual looks only at members listed in the
    // field table.
    return Code == other.Code && recordFieldsEqual(*this, other);
}

// Fills Code even when the reply is a refusal, so after a false result the record can still tell
// why. When no code could be read, the record is left untouched.
bool parseJZXXInfo(JZXX_Info &record, const std::string &reply)
{
    service::jsonread::Reply envelope;
    const bool wellFormed = service::jsonread::readReply(reply, envelope, service::jsonread::ReadInner::RowsOnly);
    if (!service::replyCodeRead(envelope))
        return false;
    record.Code = envelope.code;
    // The row is read only from an envelope that readReply accepted.
    return wellFormed && service::jsonread::readSingleRow(envelope, JZXX_Info::fields(), record);
}
