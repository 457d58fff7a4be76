#pragma once

#include <string>
#include <vector>

#include "service/base_soap_action_api.h"
#include "service/jz_info.h"

// The licences bound to an account ("RES_T020").
class JZCX_API : public BaseSoapActionAPI
{
public:
    JZCX_API();

    // The licences bound to the account yhdh, in the order of the answer. The header carries the
    // current user's authority and "LoginUser" yhdh. A failed call, a refusal (error then holds
    // the service's message), a total below 1 or a malformed answer give an empty list. _success
    // is false after a failed call, a refusal and a malformed answer (error "" for the last), and
    // true after an accepted list, an empty one included.
    std::vector<JZ_Info> query(const char *yhdh);
};
