#pragma once
// The usual query of a business API class: one QueryData call through the generic send, the
// result check, and the answer read by a fresh parser.

#include <string>

#include "service/net_data_recv.h"

namespace service {

// Sends doc as a QueryData call of jkid with header authority fzjg and returns a fresh Parser. The
// answer passes api's result check first (which sets _success and error); only an accepted answer
// is handed to the parser, whose own result is not looked at, so a failed call gives the parser
// as constructed.
template <class Parser>
Parser parsedQuery(NetDataRecv &api, const std::string &jkid, const std::string &doc, const std::string &fzjg)
{
    Parser parser;
    const std::string reply = api.send(0, jkid, doc, fzjg);
    if (api.checkResult(reply) == 1)
        parser.parse(reply);
    return parser;
}

} // namespace service
