#pragma once

#include <string>
#include <vector>

#include "service/base_soap_action_api.h"
#include "service/cl_info.h"

// The vehicles bound to an account ("RES_T030").
class CLCX_API : public BaseSoapActionAPI
{
public:
    CLCX_API();

    // The vehicles bound to the account yhdh, in the order of the answer; as JZCX_API::query.
    std::vector<CL_Info> query(const char *yhdh);
};
