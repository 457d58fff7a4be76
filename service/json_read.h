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
// Replies are read by a validating scanner of our own that fills the records straight from the
// text (JSON as jsoncpp reads it: comments and trailing commas allowed, nesting limited, the
// last of duplicate keys wins); the generic helpers below work on jsoncpp values.

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

namespace service::jsonread {

// Largest number of rows a reply may claim beyond those it carries; a "total" further beyond the
// rows present is malformed rather than a request to make millions of empty records.
constexpr int kMaxMissingRows = 1000;

// Deepest nesting of arrays and objects read; deeper documents are not JSON to this layer.
constexpr int kMaxDepth = 64;

// Parses text as JSON with jsoncpp (comments allowed, nesting limited). Returns false, with out
// null, when the text is not JSON or nests too deeply. Never throws.
bool parseJson(const std::string &text, Json::Value &out);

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
template <class Record>
struct Field
{
    const char *key;
    std::string Record::*member;
};

template <class Record>
using FieldTable = std::vector<Field<Record>>;

// {"XM", &Record::XM}: the key is the field's own name.
#define SERVICE_FIELD(Record, name) ::service::jsonread::Field<Record>{#name, &Record::name}

// What the envelope of one reply says (the steps before the rows are read).
struct Reply
{
    bool hasCode = false;   // "Code" present and not null
    std::string code;       // text of "Code"
    bool accepted = false;  // code is exactly "0"
    std::string message;    // text of "Message" (read only when accepted)
    bool innerIsJson = false; // message is a JSON text
    Json::Value inner;      // message as a jsoncpp value, only when readReply was asked for it
    int total = 0;          // integer of inner "total"
    bool malformed = false; // a member did not fit the reading rules
};

// Reads the envelope of reply. Returns true when "Code" is "0" and everything read is well
// formed; out then holds the message, the total and, with keepInner, the inner document. On a
// refusal out holds hasCode and code; on a malformed reply out.malformed is true.
bool readReply(const std::string &reply, Reply &out, bool keepInner = false);

namespace detail {

// The rows of an inner document as texts: row r, field f is texts[r * fieldCount + f].
struct ScannedRows
{
    std::size_t fieldCount = 0;
    std::vector<std::string> texts;
    // Per row: the row was neither an object nor null, or a field's member was not a text.
    std::vector<char> bad;
    // "rows" was an array, missing or null.
    bool wellFormed = true;
    std::size_t count() const { return bad.size(); }
};

// Scans "rows" of the inner document of reply for the given keys. False when the message is not
// JSON (readReply said so already).
bool scanRows(const Reply &reply, const std::vector<const char *> &keys, ScannedRows &out);

// The list rule's checks on scanned rows: total at least 1, "rows" well formed, no more than
// kMaxMissingRows rows missing, and rows 0 .. total-1 well formed.
bool rowsUsable(const ScannedRows &rows, int total);

template <class Record>
std::vector<const char *> keysOf(const FieldTable<Record> &fields)
{
    std::vector<const char *> keys;
    keys.reserve(fields.size());
    for (const Field<Record> &f : fields)
        keys.push_back(f.key);
    return keys;
}

// Moves the texts of scanned row r (or "" past the rows present) into the fields of record.
template <class Record>
void fillRecord(ScannedRows &rows, std::size_t r, const FieldTable<Record> &fields, Record &record)
{
    for (std::size_t f = 0; f < fields.size(); ++f)
    {
        std::string &target = record.*(fields[f].member);
        if (r < rows.count())
            target = std::move(rows.texts[r * rows.fieldCount + f]);
        else
            target.clear();
    }
}

} // namespace detail

// Rows 0 .. reply.total-1 of an accepted reply as records, appended to list only when every row
// was well formed. Returns false (list unchanged) when total < 1 or the rows are malformed.
template <class Record>
bool readRows(const Reply &reply, const FieldTable<Record> &fields, std::vector<Record> &list)
{
    if (reply.total < 1)
        return false;
    detail::ScannedRows rows;
    if (!detail::scanRows(reply, detail::keysOf(fields), rows) || !detail::rowsUsable(rows, reply.total))
        return false;
    list.reserve(list.size() + static_cast<std::size_t>(reply.total));
    for (std::size_t i = 0; i < static_cast<std::size_t>(reply.total); ++i)
    {
        list.emplace_back();
        detail::fillRecord(rows, i, fields, list.back());
    }
    return true;
}

// The list rule over a whole reply text: readReply, then readRows. Returns false on a refusal,
// an empty list (total < 1) or a malformed reply; the list is then unchanged.
template <class Record>
bool readList(const std::string &replyText, const FieldTable<Record> &fields, std::vector<Record> &list)
{
    Reply reply;
    return readReply(replyText, reply) && readRows(reply, fields, list);
}

// The single-record rule for an accepted reply: total exactly 1; the fields of record get the
// texts of row 0 (other members of record keep their values). False, record unchanged, otherwise.
template <class Record>
bool readSingleRow(const Reply &reply, const FieldTable<Record> &fields, Record &record)
{
    if (reply.total != 1)
        return false;
    detail::ScannedRows rows;
    if (!detail::scanRows(reply, detail::keysOf(fields), rows) || !detail::rowsUsable(rows, 1))
        return false;
    detail::fillRecord(rows, 0, fields, record);
    return true;
}

// The single-record rule over a whole reply text.
template <class Record>
bool readSingle(const std::string &replyText, const FieldTable<Record> &fields, Record &record)
{
    Reply reply;
    return readReply(replyText, reply) && readSingleRow(reply, fields, record);
}

} // namespace service::jsonread
