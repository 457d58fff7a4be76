#pragma once

#include <string>

#include "service/net_data_recv.h"
#include "violation/api/traffic_info_parser.h"

// The traffic news query. One object serves one load; the call is synchronous on the caller's
// thread and never throws; afterwards `_success` and `error` describe the outcome.
class TrafficInfoAPI : public NetDataRecv
{
public:
    TrafficInfoAPI();
    TrafficInfoAPI(const TrafficInfoAPI &) = delete;
    TrafficInfoAPI &operator=(const TrafficInfoAPI &) = delete;

    // The news of the city with issuing-authority code fzjg ("T084", every item at once). A
    // refused or failed call gives an empty parser with the check's error; an accepted answer
    // is parsed as it is, and one without news leaves `_success` true and the list empty.
    TrafficInfoParser queryTrafficInfo(const std::string &fzjg);
};
