#pragma once
// Test support: recorded replies of the service kept as files, with what a parser must make of
// them. A case of interface X is a pair of files in tests/data/X/ of the source tree:
//
//     <case>.json          the reply text exactly as the service sends it (it may be malformed)
//     <case>.records.json  the outcome: {"parse": bool, "code": text, "total": n, "records": [...]}
//
// In the outcome, "parse" is required; "code", "total" and "records" are checked when present.
// Each expected record is an object of field names and texts; a field it leaves out must be "".
// The same reply files feed the fake service's scripted replies (replyFixture).

#include "service/json_read.h"

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

namespace fake {
class FakeService;
}

namespace fake::testing {

// One recorded reply and its expected outcome.
struct ReplyCase
{
    std::string name;     // the file name without ".json"
    std::string reply;    // the reply text, byte for byte
    Json::Value expected; // the parsed <case>.records.json
};

// Every case of tests/data/<interface>/, in name order. A missing folder, a reply without its
// outcome file or an outcome that is not JSON is named in error (and the case left out).
std::vector<ReplyCase> replyCases(const std::string &interface, std::string &error);

// The cases of replyCases for a table test; a folder that does not load, or a case without a
// readable outcome, fails the current test.
std::vector<ReplyCase> recordedCases(const std::string &interface);

// The reply {"Code":"0","Message":inner} of an accepted query, inner (a JSON text) as the message.
std::string acceptedReply(const std::string &inner);

// The reply text of one case (for a scripted reply of the fake service); "" when missing.
std::string replyFixture(const std::string &interface, const std::string &name);

// Scripts the recorded reply tests/data/<folder>/<name>.json as the next answer of `interface`
// (of `folder`'s own interface when none is given: X020 answers as X011 does); fails the current
// test and scripts nothing when the case is missing.
void scriptRecordedReply(
    FakeService &fake, const std::string &folder, const std::string &name, const std::string &interface = "");

namespace detail {
// "" when text equals the expected member key of record (absent counts as ""), else one line.
std::string fieldDifference(std::size_t index, const char *key, const std::string &text, const Json::Value &record);
std::string outcomeDifference(
    const Json::Value &expected, bool parsed, const std::string &code, int total, std::size_t records);
} // namespace detail

// What differs between a parse and a case's expected outcome, one line per difference; "" when
// they agree. records is the list the parse filled, fields its record's field table.
template <class Record>
std::string outcomeDifference(const Json::Value &expected, bool parsed, const std::string &code, int total,
    const std::vector<Record> &records, const service::jsonread::FieldTable<Record> &fields)
{
    std::string diff = detail::outcomeDifference(expected, parsed, code, total, records.size());
    const Json::Value &want = expected["records"];
    if (!want.isArray())
        return diff;
    for (std::size_t i = 0; i < records.size() && i < want.size(); ++i) {
        const Json::Value &record = want[static_cast<Json::ArrayIndex>(i)];
        for (const auto &field : fields)
            diff += detail::fieldDifference(i, field.key, records[i].*(field.member), record);
        for (const auto &name : record.getMemberNames()) {
            bool known = false;
            for (const auto &field : fields)
                known = known || name == field.key;
            if (!known)
                diff += "record " + std::to_string(i) + ": the record has no field " + name + "\n";
        }
    }
    return diff;
}

// What differs between the outcome of parser.parse(c.reply) and the case's expected outcome ("" when
// they agree): a parser of the base (code, getTotal) whose member `list` holds the records read.
template <class Parser, class Record>
std::string parseDifference(Parser &parser, std::vector<Record> Parser::*list, const ReplyCase &c)
{
    const bool parsed = parser.parse(c.reply);
    return outcomeDifference(c.expected, parsed, parser.code, parser.getTotal(), parser.*list, Record::fields());
}

} // namespace fake::testing
