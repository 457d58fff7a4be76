#include "readers.h"

#include "fuzz_support.h"

#include "licence/api/biz_appoint_info_parser.h"
#include "licence/api/drv_lic_bldd_parser.h"
#include "licence/api/drv_lic_yycc_parser.h"
#include "service/base_soap_action_api.h"
#include "service/drv_flow_info_parser.h"
#include "service/jzxx_info.h"
#include "service/user_info.h"
#include "service/veh_flow_info_parser.h"
#include "service/vehicle_info_parser.h"
#include "service/web_address.h"
#include "vehicle/api/veh_ywyy_info_parser.h"
#include "violation/api/illegal_info_parser.h"
#include "violation/api/pay_api.h"
#include "violation/api/traffic_info_parser.h"

#include <cctype>
#include <iterator>
#include <vector>

namespace fuzz {

namespace {

// What the caller's lists and records hold before a read, so that a read that changes what it
// must not is seen.
const char kKept[] = "\x01kept";

// The record lists every accepted read must append, and that a refused one must leave alone.
template <class Record>
void checkAppended(
    const char *reader, bool read, bool mustRead, const std::vector<Record> &list, const std::vector<Record> &expected)
{
    const auto &fields = Record::fields();
    std::string detail;
    if (read != mustRead)
        fail(reader, read ? "read a reply the rules refuse" : "refused a reply the rules read");
    if (list.empty() || !sameFields(list.front(), markedRecord<Record>(fields, kKept), fields, detail))
        fail(reader, "changed a record that was in the list before: " + detail);
    const std::size_t appended = list.size() - 1;
    if (appended != (read ? expected.size() : 0))
        fail(reader,
            "appended " + std::to_string(appended) + " records, not " + std::to_string(read ? expected.size() : 0));
    for (std::size_t i = 0; read && i < expected.size(); ++i)
        if (!sameFields(list[i + 1], expected[i], fields, detail))
            fail(reader, "record " + std::to_string(i) + ": " + detail);
}

// A parser of the list, page or single-record rule that appends to its member list.
template <class Parser, auto list, Rule rule>
void checkParser(const char *reader, const std::string &reply, const ReplyModel &model)
{
    using Record = typename std::decay_t<decltype(std::declval<Parser>().*list)>::value_type;
    Parser parser;
    (parser.*list).push_back(markedRecord<Record>(Record::fields(), kKept));
    parser.code = kKept;
    parser.messageString = kKept;
    const bool read = parser.parse(reply);
    std::vector<Record> expected;
    checkAppended(reader, read, model.records(rule, Record::fields(), expected), parser.*list, expected);
    if (model.code() && parser.code != *model.code())
        fail(reader, "code \"" + parser.code + "\" is not the reply's \"" + *model.code() + "\"");
    if (model.codeAbsent() && parser.code != kKept)
        fail(reader, "a reply without \"Code\" changed code");
    if (read && (!parser.isSuccess() || parser.total != model.total() || parser.messageString != model.message()))
        fail(reader, "an accepted read does not keep the reply's code, total and message");
}

// The bound-list queries read their answers by the list rule into a list of their own.
template <class Record> void checkBoundList(const char *reader, const std::string &reply, const ReplyModel &model)
{
    std::vector<Record> list {markedRecord<Record>(Record::fields(), kKept)};
    const bool read = service::jsonread::readList(reply, Record::fields(), list);
    std::vector<Record> expected;
    checkAppended(reader, read, model.records(Rule::List, Record::fields(), expected), list, expected);
}

// A record that reads its own reply by the single-record rule: it stores the reply's code in its
// code member, then the fields of readFields from row 0; its other fields keep their values, and
// a refused reply changes no field at all.
template <class Record>
void checkOwnRecord(const char *reader, const std::string &reply, const ReplyModel &model,
    bool (*parse)(Record &, const std::string &), std::string Record::*code,
    const service::jsonread::FieldTable<Record> &readFields)
{
    Record record = markedRecord<Record>(Record::fields(), kKept);
    record.*code = kKept;
    const bool read = parse(record, reply);
    std::vector<Record> expected;
    if (read != model.records(Rule::Single, readFields, expected))
        fail(reader, read ? "read a reply the rules refuse" : "refused a reply the rules read");
    if (model.code() ? record.*code != *model.code() : record.*code != kKept)
        fail(reader, "code \"" + record.*code + "\" does not follow the reply's \"Code\"");
    Record want = markedRecord<Record>(Record::fields(), kKept);
    for (const auto &field : readFields)
        if (read)
            want.*(field.member) = expected.front().*(field.member);
    std::string detail;
    if (!sameFields(record, want, Record::fields(), detail))
        fail(reader, detail);
}

// The login answer fills the user record itself: 24 fields from row 0, DWDD and GXSJDRV kept.
void checkUserRecord(const char *reader, const std::string &reply, const ReplyModel &model)
{
    using UserInfo = NetSysUserVeh::UserInfo;
    checkOwnRecord<UserInfo>(
        reader, reply, model, [](UserInfo &user, const std::string &text) { return user.parse(text); }, &UserInfo::code,
        UserInfo::exchangedFields());
}

// The full licence record stores the reply's "Code" first, then its 59 fields from row 0.
void checkLicenceRecord(const char *reader, const std::string &reply, const ReplyModel &model)
{
    checkOwnRecord<JZXX_Info>(reader, reply, model, parseJZXXInfo, &JZXX_Info::Code, JZXX_Info::fields());
}

// The payment order's answer names the bank page: by method 1 the message itself with "%" as
// "%25"; by method 0 the address and session parts of the inner "TOKEN", each starting 12
// characters after the end of its keyword.
void checkPaymentAddress(const char *reader, const std::string &reply, const ReplyModel &model)
{
    std::string escaped;
    for (char c : model.anyMessage())
        escaped += c == '%' ? std::string("%25") : std::string(1, c);
    const std::string direct = Pay_API::extractPayUrl(reply, 1);
    if (direct != escaped)
        fail(reader, "method 1 gave \"" + direct + "\" for the message \"" + model.anyMessage() + "\"");

    std::string expected;
    Json::Value inner;
    std::string token;
    if (service::jsonread::parseJson(model.anyMessage(), inner) && ReplyModel::textOf(inner, "TOKEN", token)) {
        const std::size_t url = token.find("URL");
        const std::size_t session = token.find("SESSIONID");
        if (url != std::string::npos && session != std::string::npos && url + 15 <= token.size()
            && session + 21 <= token.size()) {
            const std::size_t end = token.find('&', url + 15);
            expected = token.substr(url + 15, end == std::string::npos ? std::string::npos : end - url - 15)
                + "?SESSIONID=" + token.substr(session + 21);
        }
    }
    const std::string bank = Pay_API::extractPayUrl(reply, 0);
    if (bank != expected)
        fail(reader, "method 0 gave \"" + bank + "\", not \"" + expected + "\"");

    // Only an absolute http or https address with nothing but URL characters is ever loaded.
    for (const std::string &address : {direct, bank}) {
        if (!service::isLoadableWebAddress(address))
            continue;
        std::string scheme;
        for (char c : address.substr(0, address.find(':')))
            scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "http" && scheme != "https")
            fail(reader, "the address \"" + address + "\" would be loaded");
        for (unsigned char c : address)
            if (c <= 0x20 || c >= 0x7F)
                fail(reader, "the address \"" + address + "\" would be loaded");
    }
}

// The result check: 1 only for a "Code" that is exactly the text "0"; after a refusal the error
// is the text of "Message", or the whole reply when "Message" is missing, null or not a text;
// "error" and "" (no answer at all) are the network failure.
void checkResultCheck(const char *reader, const std::string &reply, const ReplyModel &model)
{
    // The check touches neither the context nor the connection, so one object serves every input.
    static BaseSoapActionAPI *const api = new BaseSoapActionAPI;
    api->error = kKept;
    api->_success = false;
    const int accepted = api->checkResult(reply);
    const bool noAnswer = reply == "error" || reply.empty();
    const bool mustAccept = !noAnswer && model.code() == std::optional<std::string>("0");
    std::string error;
    if (noAnswer)
        error = "网络异常错误";
    else if (!mustAccept) {
        Json::Value root;
        service::jsonread::parseJson(reply, root);
        const bool hasMessage = root.isObject() && root.isMember("Message") && !root["Message"].isNull();
        if (!hasMessage || !ReplyModel::textOf(root, "Message", error))
            error = reply;
    }
    if ((accepted == 1) != mustAccept || api->_success != mustAccept || api->error != error)
        fail(reader, "gave " + std::to_string(accepted) + " with error \"" + api->error + "\"");
}

struct Reader
{
    const char *name;
    void (*check)(const char *name, const std::string &reply, const ReplyModel &model);
};

// One line per reader of a result document; a new one goes at the end.
const Reader kReaders[] = {
    {"result check", checkResultCheck},
    {"user record (RES_L000, RES_L001)", checkUserRecord},
    {"bound licences (RES_T020)", checkBoundList<JZ_Info>},
    {"bound vehicles (RES_T030)", checkBoundList<CL_Info>},
    {"licence progress (D020)", checkParser<DrvFlowInfoParser, &DrvFlowInfoParser::vc_info, Rule::List>},
    {"vehicle progress (V020)", checkParser<VehFlowInfoParser, &VehFlowInfoParser::vc_info, Rule::List>},
    {"full licence record (D010)", checkLicenceRecord},
    {"full vehicle record (V010)", checkParser<VehicleInfoParser, &VehicleInfoParser::vc_vehicle, Rule::Single>},
    {"violations (X011, X020)", checkParser<IllegalInfoParser, &IllegalInfoParser::vc_info, Rule::Page>},
    {"traffic news (T084)", checkParser<TrafficInfoParser, &TrafficInfoParser::vc_info, Rule::List>},
    {"payment address (U002, U003)", checkPaymentAddress},
    {"appointment places (T070)", checkParser<DrvLic_BLDDParser, &DrvLic_BLDDParser::vc_info, Rule::List>},
    {"appointment slots (T065)", checkParser<DrvLic_YYCCParser, &DrvLic_YYCCParser::vc_info, Rule::List>},
    {"licence appointments (T066)", checkParser<BizAppointInfoParser, &BizAppointInfoParser::vc_info, Rule::List>},
    {"vehicle appointments (T067)", checkParser<Veh_YWYY_InfoParser, &Veh_YWYY_InfoParser::vc_info, Rule::List>},
};

} // namespace

std::size_t readerCount()
{
    return std::size(kReaders);
}

const char *readerName(std::size_t index)
{
    return kReaders[index].name;
}

void checkReader(std::size_t index, const std::string &reply)
{
    kReaders[index].check(kReaders[index].name, reply, ReplyModel(reply));
}

void checkEveryReader(const std::string &reply)
{
    const ReplyModel model(reply);
    for (const Reader &reader : kReaders)
        reader.check(reader.name, reply, model);
}

} // namespace fuzz
