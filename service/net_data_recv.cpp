/*
 * Routes a request to one of four SOAP operations and holds two independent helpers, a flag parser
 * and a local address lookup. The send that takes an authority builds a header and hands it to the
 * other send, which attaches it before choosing the operation. The address lookup and the reader
 * setter share one mutex-guarded object, made on first use.
 */
#include "service/net_data_recv.h"

#include "service/base_soap_header.h"
#include "service/call_constants.h"
#include "service/settings.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <mutex>

namespace {

using service::kSystemCategory;

struct HostDatabase
{
    std::mutex mutex;
    std::function<const hostent *()> reader;
};

HostDatabase &hostDatabase()
{
    static auto *db = new HostDatabase; // never destroyed (background work at process end)
    return *db;
}

} // namespace

NetDataRecv::NetDataRecv() : BaseSoapActionAPI(Settings::current().serviceEndpoint()) { }

std::string NetDataRecv::send(int kind, const std::string &jkid, const std::string &doc, const std::string &fzjg)
{
    if (kind < 0 || kind > 3)
        return std::string();
    BaseSoapHeader header;
    header.setFzjg(fzjg.c_str());
    return send(kind, jkid, doc, header);
}

std::string NetDataRecv::send(int kind, const std::string &jkid, const std::string &doc, BaseSoapHeader &header)
{
    // Tested before attachHeader, so an unknown kind leaves the attached header as it was.
    if (kind < 0 || kind > 3)
        return std::string();
    attachHeader(header);
    const std::string &serial = Settings::current().interfaceSerial();
    switch (kind) {
    case 0:
        return queryData(kSystemCategory, serial, jkid, doc);
    case 1:
        return queryDataRes(kSystemCategory, serial, jkid, doc);
    case 2:
        return writeData(kSystemCategory, serial, jkid, doc);
    default:
        return writeDataRes(kSystemCategory, serial, jkid, doc);
    }
}

bool isFlagOne(const std::string &text)
{
    std::size_t i = 0;
    // Without the cast, a negative char from a non-ASCII byte would be undefined behaviour in
    // isspace.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Saturating: anything above 9 stays above 9, so a long run of digits is never 1.
    int value = 0;
    // "01" and "1x" end at 1; "12" goes 1, 12 and then stays there whatever digits follow.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value < 10)
            value = value * 10 + (text[i] - '0');
    }
    return !negative && value == 1;
}

std::string localIpAddress()
{
    HostDatabase &db = hostDatabase();
    // Held until the text is made, because gethostent returns storage that its next call may
    // overwrite.
    std::lock_guard<std::mutex> lock(db.mutex);
    const hostent *entry = db.reader ? db.reader() : ::gethostent();
    if (!entry || entry->h_addrtype != AF_INET || entry->h_length != 4 || !entry->h_addr_list || !entry->h_addr_list[0])
        return std::string();
    char text[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, entry->h_addr_list[0], text, sizeof text))
        return std::string();
    return text;
}

namespace service {

void setHostEntryReader(std::function<const hostent *()> reader)
{
    HostDatabase &db = hostDatabase();
    // A reader must not call this function: it would lock a mutex its own thread already holds.
    std::lock_guard<std::mutex> lock(db.mutex);
    db.reader = std::move(reader);
}

} // namespace service
