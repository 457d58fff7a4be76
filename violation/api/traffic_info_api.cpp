#include "violation/api/traffic_info_api.h"

#include "service/record_api_support.h"

TrafficInfoAPI::TrafficInfoAPI() = default;

TrafficInfoParser TrafficInfoAPI::queryTrafficInfo(const std::string &fzjg)
{
    TrafficInfoParser parser;
    // Category "99" is every kind of news; page size "0" asks for all items on one page.
    const std::string doc = service::requestDocument({{"XXLB", "99"}, {"pagenum", "1"}, {"pagesize", "0"}});
    const std::string reply = send(0, "T084", doc, fzjg);
    if (checkResult(reply) == 0)
        return parser;
    // An accepted answer without news is no failure of the call: the screen says so itself.
    parser.parse(reply);
    return parser;
}
