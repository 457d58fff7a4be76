#pragma once
// The reading rules for the service's replies, shared by every parser.
//
// A reply is {"Code": text, "Message": text}; after an accepted query "Message" is itself the
// text of {"total": integer, "rows": [objects]}. Nothing here throws, and a reply whose members do
// not fit the rules is "malformed": the read fails and nothing is changed.
//
// The list rule (readList) makes records 0 .. total-1 from "rows" (a missing row gives an empty
// record); the single-record rule (readSingle) needs total to be exactly 1. Records are plain
// structures of std::string fields named by the service's keys, described by a field table:
//
//     static const service::jsonread::FieldTable<JZ_Info> &fields() {
//         static const service::jsonread::FieldTable<JZ_Info> t{SERVICE_FIELD(JZ_Info, XM), ...};
//         return t;
//     }
//
// Replies are read with jsoncpp (comments allowed, nesting limited, the last of duplicate keys
// wins); the outer reply and its "Message" are each parsed once, and the records are filled by one
// walk over the members of each row.

#include <json/value.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace service::jsonread {

// Largest number of rows a reply may claim beyond those it carries; a "total" further beyond the
// rows present is malformed rather than a request to make millions of empty records.
constexpr int kMaxMissingRows = 1000;

// Deepest nesting of arrays and objects read; deeper documents are not JSON to this layer.
constexpr int kMaxDepth = 64;

// Parses text as JSON with jsoncpp (comments allowed, nesting limited). Returns false, with out
// null, when the text is not JSON or nests too deeply. A JSON value followed by anything but
// blanks and comments (a second document, an HTML tail, a zero byte) is not JSON either; when
// that value is an object or an array, *trailing (when given) is set to true, else to false, so
// a plain text such as "0 rows" stays a text that is not JSON. Never throws.
bool parseJson(const std::string &text, Json::Value &out, bool *trailing = nullptr);

// Keeps root, the parse of an accepted reply text, for the next readReply of this thread: when
// that is handed the very same text, it takes root instead of parsing the text again. Anything
// else readReply is handed drops what was kept. Used by the result check, whose parse the
// parsers then reuse.
void keepAcceptedReply(const std::string &text, Json::Value &&root);

// Writes a document compactly: members in ascending byte order of their keys, no whitespace,
// non-ASCII as raw UTF-8, and one final line feed.
std::string writeCompact(const Json::Value &doc);

// The text of member key of obj: a string unchanged, "" when obj or the member is null or
// missing, "true"/"false" for a boolean. Returns false (out "") for a number, array or object, or
// when obj is neither an object nor null.
bool textOf(const Json::Value &obj, const char *key, std::string &out);

// The integer of member key of obj: an integer unchanged, a real cut toward zero, 0 when null or
// missing, 1/0 for a boolean. Returns false (out 0) for a text, array or object, for a number
// outside the 32-bit range, or when obj is neither an object nor null.
bool integerOf(const Json::Value &obj, const char *key, int &out);

// One field of a record: the member's key and the record's field that receives its text.
template <class Record> struct Field
{
    const char *key;
    std::string Record::*member;
};

template <class Record> using FieldTable = std::vector<Field<Record>>;

// {"XM", &Record::XM}: the key is the field's own name.
#define SERVICE_FIELD(Record, name)                                                                                    \
    ::service::jsonread::Field<Record>                                                                                 \
    {                                                                                                                  \
#name, &Record::name                                                                                           \
    }

// The rows of an inner document as ranges of its text, read without making jsoncpp values (see
// ReadInner::RowsOnly). Row r has members [rowEnds[r-1], rowEnds[r]) (from 0 for row 0); a row
// that is null has none.
struct PlainRows
{
    struct Member
    {
        std::size_t key = 0;
        std::size_t keyLength = 0;
        std::size_t value = 0; // the member's text: a string's bytes, "true"/"false", empty for null
        std::size_t valueLength = 0;
    };
    std::string text;
    std::vector<Member> members;
    std::vector<std::size_t> rowEnds;
};

// What the envelope of one reply says (the steps before the rows are read).
struct Reply
{
    bool hasCode = false;     // "Code" present and not null
    std::string code;         // text of "Code"
    bool accepted = false;    // code is exactly "0"
    std::string message;      // text of "Message" (read only when accepted)
    bool innerIsJson = false; // message is a JSON text
    Json::Value inner;        // message as a jsoncpp value (null when it is not JSON or read plainly)
    int total = 0;            // integer of inner "total"
    bool malformed = false;   // a member did not fit the reading rules
    // The rows, when the inner document was read plainly (inner is then null).
    std::shared_ptr<const PlainRows> plain;
};

// How readReply reads the inner document. Document: as jsoncpp values, in out.inner. RowsOnly,
// for a caller that reads nothing but the rows: a document of the shape the service's lists have
// ({"rows": [objects or nulls whose members are strings without escapes, null, true or false],
// "total": integer} with blanks between the tokens, in any member order, and other members of
// plain values) is read as plain rows, many times faster and to the same records; any other
// document is read as with Document.
enum class ReadInner
{
    Document,
    RowsOnly
};

// Reads the envelope of reply. Returns true when "Code" is "0" and everything read is well
// formed; out then holds the message, the inner document and the total (the rows are read from
// out.inner or out.plain by readRows and readSingleRow). On a refusal out holds hasCode and code;
// on a malformed reply (a "Message" that is JSON followed by more text among them) out.malformed
// is true. Takes the parse kept by keepAcceptedReply when reply is the text it was kept for.
bool readReply(const std::string &reply, Reply &out, ReadInner inner = ReadInner::Document);

namespace detail {

// A key of a field table with its position in the table.
struct SortedKey
{
    std::string_view key;
    std::size_t field;
};

// The keys in ascending byte order: the order in which jsoncpp keeps the members of an object,
// so a row and the keys are walked side by side once.
std::vector<SortedKey> sortKeys(std::vector<SortedKey> keys);

template <class Record> std::vector<SortedKey> sortedKeysOf(const FieldTable<Record> &fields)
{
    std::vector<SortedKey> keys;
    keys.reserve(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f)
        keys.push_back(SortedKey {fields[f].key, f});
    return sortKeys(std::move(keys));
}

// The rows of an accepted reply under the list rule's checks: total at least 1, "rows" an array,
// missing or null (then no rows), and no more than kMaxMissingRows rows missing. Null when the
// rows are not usable.
const Json::Value *usableRows(const Reply &reply, int total);

// The text of a member's value as a byte range: a string's bytes, "true"/"false" for a boolean,
// empty for null. False for a number, array or object.
bool textRange(const Json::Value &value, const char *&begin, const char *&end);

// The plain rows of an accepted reply under the list rule's checks (as usableRows). Null when the
// reply was not read plainly or the rows are not usable.
const PlainRows *usablePlainRows(const Reply &reply, int total);

// The texts of plain row `row` against keys: texts[field] for every key, empty where the member is
// missing or null (the last of duplicate members counts), all empty past the rows present.
void plainRowTexts(
    const PlainRows &rows, std::size_t row, const std::vector<SortedKey> &keys, std::vector<std::string_view> &texts);

// Sets the fields of record to texts (as plainRowTexts gives them).
template <class Record>
void fillPlainRecord(const std::vector<std::string_view> &texts, const FieldTable<Record> &fields, Record &record)
{
    for (std::size_t f = 0; f < fields.size(); ++f)
        (record.*(fields[f].member)).assign(texts[f].data(), texts[f].size());
}

// Walks row against keys (sorted by sortKeys): text(field, begin, end) is called once for every
// key, with an empty range where the member is missing or null. False, after calls for the keys
// before it, when row is neither an object nor null or a key's member has no text.
template <class Text> bool walkRow(const Json::Value &row, const std::vector<SortedKey> &keys, Text text)
{
    static const char *const none = "";
    std::size_t k = 0;
    if (row.isObject()) {
        for (auto it = row.begin(), end = row.end(); it != end && k < keys.size(); ++it) {
            const char *nameEnd = nullptr;
            const char *name = it.memberName(&nameEnd);
            const std::string_view member(name, static_cast<std::size_t>(nameEnd - name));
            int order = member.compare(keys[k].key);
            // Keys that sort before this member are not in the row.
            while (order > 0) {
                text(keys[k].field, none, none);
                if (++k == keys.size())
                    return true;
                order = member.compare(keys[k].key);
            }
            if (order < 0)
                continue; // a member no field reads
            const char *begin = nullptr;
            const char *valueEnd = nullptr;
            if (!textRange(*it, begin, valueEnd))
                return false;
            text(keys[k].field, begin, valueEnd);
            ++k;
        }
    } else if (!row.isNull())
        return false;
    for (; k < keys.size(); ++k)
        text(keys[k].field, none, none);
    return true;
}

// Sets the fields of record to the texts of row; false when row is not well formed (the fields
// before the fault are then already set).
template <class Record>
bool fillRecord(
    const Json::Value &row, const std::vector<SortedKey> &keys, const FieldTable<Record> &fields, Record &record)
{
    return walkRow(row, keys,
        [&](std::size_t f, const char *begin, const char *end) { (record.*(fields[f].member)).assign(begin, end); });
}

} // namespace detail

// Rows 0 .. reply.total-1 of an accepted reply as records, appended to list only when every row
// was well formed. Returns false (list unchanged) when total < 1 or the rows are malformed.
template <class Record> bool readRows(const Reply &reply, const FieldTable<Record> &fields, std::vector<Record> &list)
{
    if (reply.plain) {
        const PlainRows *rows = detail::usablePlainRows(reply, reply.total);
        if (!rows)
            return false;
        const std::vector<detail::SortedKey> keys = detail::sortedKeysOf(fields);
        std::vector<std::string_view> texts;
        list.reserve(list.size() + static_cast<std::size_t>(reply.total));
        for (std::size_t i = 0; i < static_cast<std::size_t>(reply.total); ++i) {
            detail::plainRowTexts(*rows, i, keys, texts);
            detail::fillPlainRecord(texts, fields, list.emplace_back());
        }
        return true;
    }
    const Json::Value *rows = detail::usableRows(reply, reply.total);
    if (!rows)
        return false;
    const std::vector<detail::SortedKey> keys = detail::sortedKeysOf(fields);
    const std::size_t first = list.size();
    const std::size_t total = static_cast<std::size_t>(reply.total);
    list.reserve(first + total);
    auto row = rows->begin();
    const auto rowsEnd = rows->end();
    for (std::size_t i = 0; i < total; ++i) {
        // Rows past those present are empty records.
        const bool present = row != rowsEnd;
        if (!detail::fillRecord(present ? *row : Json::Value::nullSingleton(), keys, fields, list.emplace_back())) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
            return false;
        }
        if (present)
            ++row;
    }
    return true;
}

// The page rule for an accepted reply of a paged list, where "total" counts every match rather than
// the rows of the page: one record for each row present, in order, appended only when every row was
// well formed. False (list unchanged) when total < 1 or the rows are malformed.
template <class Record>
bool readPresentRows(const Reply &reply, const FieldTable<Record> &fields, std::vector<Record> &list)
{
    if (reply.total < 1)
        return false;
    if (reply.plain) {
        const PlainRows *rows = detail::usablePlainRows(reply, 1);
        if (!rows)
            return false;
        const std::vector<detail::SortedKey> keys = detail::sortedKeysOf(fields);
        std::vector<std::string_view> texts;
        list.reserve(list.size() + rows->rowEnds.size());
        for (std::size_t i = 0; i < rows->rowEnds.size(); ++i) {
            detail::plainRowTexts(*rows, i, keys, texts);
            detail::fillPlainRecord(texts, fields, list.emplace_back());
        }
        return true;
    }
    const Json::Value *rows = detail::usableRows(reply, 1);
    if (!rows)
        return false;
    const std::vector<detail::SortedKey> keys = detail::sortedKeysOf(fields);
    const std::size_t first = list.size();
    list.reserve(first + rows->size());
    for (const Json::Value &row : *rows) {
        if (!detail::fillRecord(row, keys, fields, list.emplace_back())) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
            return false;
        }
    }
    return true;
}

// The list rule over a whole reply text: readReply, then readRows. Returns false on a refusal,
// an empty list (total < 1) or a malformed reply; the list is then unchanged.
template <class Record>
bool readList(const std::string &replyText, const FieldTable<Record> &fields, std::vector<Record> &list)
{
    Reply reply;
    return readReply(replyText, reply, ReadInner::RowsOnly) && readRows(reply, fields, list);
}

// The single-record rule for an accepted reply: total exactly 1; the fields of record get the
// texts of row 0 (other members of record keep their values). False, record unchanged, otherwise.
template <class Record> bool readSingleRow(const Reply &reply, const FieldTable<Record> &fields, Record &record)
{
    if (reply.total != 1)
        return false;
    if (reply.plain) {
        const PlainRows *rows = detail::usablePlainRows(reply, 1);
        if (!rows)
            return false;
        std::vector<std::string_view> texts;
        detail::plainRowTexts(*rows, 0, detail::sortedKeysOf(fields), texts);
        detail::fillPlainRecord(texts, fields, record);
        return true;
    }
    const Json::Value *rows = detail::usableRows(reply, 1);
    if (!rows)
        return false;
    const Json::Value &row = rows->empty() ? Json::Value::nullSingleton() : *rows->begin();
    const std::vector<detail::SortedKey> keys = detail::sortedKeysOf(fields);
    // Checked before any field is set, so a malformed row leaves record as it was.
    if (!detail::walkRow(row, keys, [](std::size_t, const char *, const char *) {}))
        return false;
    detail::fillRecord(row, keys, fields, record);
    return true;
}

// The single-record rule over a whole reply text.
template <class Record> bool readSingle(const std::string &replyText, const FieldTable<Record> &fields, Record &record)
{
    Reply reply;
    return readReply(replyText, reply, ReadInner::RowsOnly) && readSingleRow(reply, fields, record);
}

} // namespace service::jsonread
