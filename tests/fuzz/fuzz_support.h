#pragma once
// Shared pieces of the fuzz targets: the demo settings, a check that ends the run with a message
// (so libFuzzer keeps the input that broke it), and a plain reading of a reply document by the
// service's rules, worked out member by member from the parsed JSON, that the readers are held to.

#include "service/json_read.h"

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

namespace fuzz {

// Installs settings/demo.json of the source tree as the process-wide settings; ends the run when
// the file does not load.
void installDemoSettings();

// Writes what broke and the detail to the error stream and aborts.
[[noreturn]] void fail(const char *what, const std::string &detail = std::string());

#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::fail(what, #condition);                                                                            \
    } while (false)

// How a reader goes through the rows of an accepted reply.
enum class Rule
{
    List,   // rows 0 .. total-1, a row past the end reading as empty
    Page,   // every row present, total only counts all matches
    Single, // total exactly 1, row 0
};

// One reply text as the reading rules see it.
class ReplyModel
{
public:
    explicit ReplyModel(const std::string &reply);

    // The text of "Code" when it is present, not null and a text (or a boolean).
    const std::optional<std::string> &code() const { return m_code; }
    // "Code" is missing or null, or the reply is not a JSON object (nor a malformed one).
    bool codeAbsent() const { return m_codeAbsent; }
    // "Code" is exactly the text "0" and "Message" reads as a text.
    bool accepted() const { return m_accepted; }
    // The text of "Message" of an accepted reply.
    const std::string &message() const { return m_message; }
    // The text of "Message" whatever "Code" says; "" when it has none.
    const std::string &anyMessage() const { return m_anyMessage; }
    // The integer of the inner "total" of an accepted reply (0 when the message is not JSON).
    int total() const { return m_total; }

    // The records a reader following rule must append, with the fields of the table; false when
    // the reader must refuse the reply (refused, too few rows claimed, or malformed).
    template <class Record>
    bool records(Rule rule, const service::jsonread::FieldTable<Record> &fields, std::vector<Record> &out) const
    {
        std::size_t count = 0;
        if (!rowsToRead(rule, count))
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            const Json::Value &row = rowAt(i);
            if (!row.isObject() && !row.isNull())
                return false;
            Record record {};
            for (const auto &field : fields)
                if (!textOf(row, field.key, record.*(field.member)))
                    return false;
            out.push_back(std::move(record));
        }
        return true;
    }

    // The text of member key of obj (an object or null) by the rules: a text unchanged, "" for
    // null or missing, "true"/"false" for a boolean; false for anything else.
    static bool textOf(const Json::Value &obj, const char *key, std::string &out);

private:
    bool rowsToRead(Rule rule, std::size_t &count) const;
    const Json::Value &rowAt(std::size_t i) const;

    std::optional<std::string> m_code;
    bool m_codeAbsent = false;
    bool m_accepted = false;
    bool m_innerWellFormed = false;
    std::string m_message;
    std::string m_anyMessage;
    Json::Value m_inner;
    int m_total = 0;
    const Json::Value *m_rows = nullptr;
};

// Every field of the table equal in a and b; the first difference is named in detail.
template <class Record>
bool sameFields(
    const Record &a, const Record &b, const service::jsonread::FieldTable<Record> &fields, std::string &detail)
{
    for (const auto &field : fields) {
        if (a.*(field.member) != b.*(field.member)) {
            detail = std::string(field.key) + ": \"" + a.*(field.member) + "\" against \"" + b.*(field.member) + "\"";
            return false;
        }
    }
    return true;
}

// A record whose fields of the table all hold the marker text.
template <class Record>
Record markedRecord(const service::jsonread::FieldTable<Record> &fields, const std::string &marker)
{
    Record record {};
    for (const auto &field : fields)
        record.*(field.member) = marker;
    return record;
}

} // namespace fuzz
