#pragma once
// The generic send most business API classes use, and two small helpers for request fields.

#include "service/base_soap_action_api.h"

#include <functional>
#include <string>

struct hostent;

// API base with the generic send over the service endpoint of the process-wide settings.
class NetDataRecv : public BaseSoapActionAPI
{
public:
    NetDataRecv();

    // Builds a BaseSoapHeader with "Fzjg" fzjg, attaches it and runs the operation of kind
    // (0 queryData, 1 queryDataRes, 2 writeData, 3 writeDataRes) with system category "04" and
    // the settings' interface serial number. Returns the result text. Any other kind returns ""
    // without a call and leaves _success and error unchanged.
    std::string send(int kind, const std::string &jkid, const std::string &doc, const std::string &fzjg);

    // The same with a header the caller built and filled (for example an SmsHeader).
    std::string send(int kind, const std::string &jkid, const std::string &doc, BaseSoapHeader &header);
};

// True when the leading decimal integer of text is 1 (leading blanks skipped, an optional sign,
// reading stops at the first other character; no number counts as 0). Long digit runs saturate
// instead of overflowing, so they are never 1.
bool isFlagOne(const std::string &text);

// The dotted-decimal IPv4 text of the first address of the next entry of the host database
// (entries are not rewound, so later calls walk on). "" when there is no entry or the entry is not
// IPv4. Calls are serialised process-wide.
std::string localIpAddress();

namespace service {
// Replaces the host-database reader of localIpAddress (tests); an empty function restores
// gethostent. The reader is called under localIpAddress's lock.
void setHostEntryReader(std::function<const hostent *()> reader);
} // namespace service
