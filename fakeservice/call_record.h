#pragma once
// What the fake service keeps of one call it received.

#include <string>

namespace fake {

struct CallRecord
{
    // "QueryData_Res", "WriteData_Res", "QueryData" or "WriteData"; "" when the body named none.
    std::string operation;
    // The SOAPAction header value, quotes included; the request target of the request line; the
    // Host header value. Each exactly as received ("" when absent).
    std::string soapAction;
    std::string target;
    std::string host;
    // The request members ("" when absent; jkxlhPresent tells an absent serial from an empty one).
    std::string xtlb;
    std::string jkxlh;
    bool jkxlhPresent = false;
    std::string jkid;
    // The SOAP header's text decrypted, byte for byte; headerPresent is false when the envelope
    // had no ns1:header. "" when it could not be decrypted.
    bool headerPresent = false;
    std::string header;
    // The request document decrypted, byte for byte ("" when absent or not decryptable).
    std::string document;
    // The result text answered, or "fault:<kind>" when a fault was injected.
    std::string reply;
    // The whole request as it arrived: HTTP head and body.
    std::string request;
};

} // namespace fake
