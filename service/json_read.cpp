#include "service/json_read.h"

#include "service/call_constants.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

namespace service::jsonread {

namespace {

std::unique_ptr<Json::CharReader> newReader(bool failIfExtra)
{
    Json::CharReaderBuilder b;
    b["allowComments"] = true;
    b["collectComments"] = false;
    b["stackLimit"] = kMaxDepth;
    b["failIfExtra"] = failIfExtra;
    return std::unique_ptr<Json::CharReader>(b.newCharReader());
}

// Building a reader costs more than parsing a short reply, so each thread keeps its readers.
// The strict one reads every text; the lenient one only tells, for a text the strict one refused,
// whether it begins with a JSON document.
Json::CharReader &strictReader()
{
    thread_local std::unique_ptr<Json::CharReader> r = newReader(true);
    return *r;
}

Json::CharReader &lenientReader()
{
    thread_local std::unique_ptr<Json::CharReader> r = newReader(false);
    return *r;
}

bool parseWith(Json::CharReader &reader, const std::string &text, Json::Value &out)
{
    try {
        return reader.parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (const std::exception &) {
        // nesting beyond the stack limit, or any other refusal of the reader
        return false;
    }
}

// The parse of the accepted reply the result check read last on this thread.
struct KeptReply
{
    bool held = false;
    std::string text;
    Json::Value root;
};

KeptReply &keptReply()
{
    thread_local KeptReply kept;
    return kept;
}

// The kept parse of text, moved into out; false (and nothing kept any more) when none was kept
// for this very text.
bool takeKept(const std::string &text, Json::Value &out)
{
    KeptReply &kept = keptReply();
    if (!kept.held)
        return false;
    const bool same = kept.text == text;
    if (same)
        out = std::move(kept.root);
    kept.held = false;
    kept.text.clear();
    kept.root = Json::Value();
    return same;
}

// Finds member key of obj: v is the member, or null when obj is null or the member is missing or
// null. False when obj is neither an object nor null.
bool presentMember(const Json::Value &obj, const char *key, const Json::Value *&v)
{
    v = nullptr;
    if (obj.isNull())
        return true;
    if (!obj.isObject())
        return false;
    v = obj.find(key, key + std::strlen(key));
    if (v && v->isNull())
        v = nullptr;
    return true;
}

// The steps of readReply past the envelope; false (out.malformed set) when the inner document
// does not fit the rules.
bool readInner(Reply &out)
{
    bool trailing = false;
    out.innerIsJson = parseJson(out.message, out.inner, &trailing);
    if (trailing) {
        out.malformed = true;
        return false;
    }
    if (!out.innerIsJson)
        return true; // a message that is not JSON is an empty document: total 0
    if ((!out.inner.isObject() && !out.inner.isNull()) || !integerOf(out.inner, "total", out.total)) {
        out.inner = Json::Value();
        out.malformed = true;
        return false;
    }
    return true;
}

// Reads an inner document of the plain shape (ReadInner::RowsOnly) into rows, or gives up (false)
// at the first thing outside it, leaving the reading to jsoncpp. It takes only what jsoncpp reads
// to the same texts: strings without a backslash or a control character (whose bytes jsoncpp
// keeps as they are), the literals, integers without sign, leading zero or more than nine
// digits, and the four blanks jsoncpp skips; a comment, an escape, a number of another form, a
// nested value, a repeated "rows" or "total" or anything after the document all give up.
class PlainReader
{
public:
    PlainReader(const std::string &text, PlainRows &out)
        : m_p(text.data()), m_end(text.data() + text.size()), m_out(out)
    { }

    bool read(int &total)
    {
        bool haveRows = false;
        bool haveTotal = false;
        if (!take('{'))
            return false;
        do {
            std::size_t key = 0;
            std::size_t keyLength = 0;
            if (!string(key, keyLength) || !take(':'))
                return false;
            const std::string_view name(m_out.text.data() + key, keyLength);
            if (name == "rows") {
                if (haveRows || !rows())
                    return false;
                haveRows = true;
            } else if (name == "total") {
                if (haveTotal || !integer(total))
                    return false;
                haveTotal = true;
            } else if (!plainValue()) {
                return false;
            }
        } while (take(','));
        if (!take('}'))
            return false;
        skipBlanks();
        return m_p == m_end && haveRows && haveTotal;
    }

private:
    std::size_t offset() const { return static_cast<std::size_t>(m_p - m_out.text.data()); }

    void skipBlanks()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool take(char c)
    {
        skipBlanks();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    bool literal(std::string_view word)
    {
        if (static_cast<std::size_t>(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            return false;
        m_p += word.size();
        return true;
    }

    bool string(std::size_t &begin, std::size_t &length)
    {
        if (!take('"'))
            return false;
        begin = offset();
        for (; m_p != m_end; ++m_p) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                length = offset() - begin;
                ++m_p;
                return true;
            }
            if (c == '\\' || c < 0x20)
                return false;
        }
        return false;
    }

    // A string, true, false (their text) or null (no text).
    bool text(std::size_t &begin, std::size_t &length)
    {
        skipBlanks();
        if (m_p != m_end && *m_p == '"')
            return string(begin, length);
        begin = offset();
        if (literal("true") || literal("false")) {
            length = offset() - begin;
            return true;
        }
        length = 0;
        return literal("null");
    }

    bool integer(int &value)
    {
        skipBlanks();
        const char *first = m_p;
        value = 0;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9' && m_p - first < 9)
            value = value * 10 + (*m_p++ - '0');
        const std::ptrdiff_t digits = m_p - first;
        if (digits == 0 || (digits > 1 && *first == '0'))
            return false;
        // What follows must end the number: another digit, a point or an exponent gives up.
        return m_p == m_end
            || !(std::isdigit(static_cast<unsigned char>(*m_p)) || *m_p == '.' || *m_p == 'e' || *m_p == 'E');
    }

    bool plainValue()
    {
        skipBlanks();
        int number = 0;
        std::size_t begin = 0;
        std::size_t length = 0;
        if (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            return integer(number);
        return text(begin, length);
    }

    bool rows()
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            skipBlanks();
            if (!literal("null")) {
                if (!take('{'))
                    return false;
                if (!take('}')) {
                    do {
                        PlainRows::Member member;
                        if (!string(member.key, member.keyLength) || !take(':')
                            || !text(member.value, member.valueLength))
                            return false;
                        m_out.members.push_back(member);
                    } while (take(','));
                    if (!take('}'))
                        return false;
                }
            }
            m_out.rowEnds.push_back(m_out.members.size());
        } while (take(','));
        return take(']');
    }

    const char *m_p;
    const char *m_end;
    PlainRows &m_out;
};

// The plain reading of out.message, when it has the plain shape.
bool readPlainInner(Reply &out)
{
    auto rows = std::make_shared<PlainRows>();
    rows->text = out.message;
    rows->members.reserve(64);
    int total = 0;
    if (!PlainReader(rows->text, *rows).read(total))
        return false;
    out.innerIsJson = true;
    out.total = total;
    out.plain = std::move(rows);
    return true;
}

} // namespace

bool parseJson(const std::string &text, Json::Value &out, bool *trailing)
{
    if (trailing)
        *trailing = false;
    out = Json::Value();
    // The reader takes a zero byte for the end of the text, so what follows one would go unseen.
    const bool hasZero = text.find('\0') != std::string::npos;
    if (!hasZero && parseWith(strictReader(), text, out))
        return true;
    if (trailing) {
        Json::Value first;
        *trailing = parseWith(lenientReader(), text, first) && (first.isObject() || first.isArray());
    }
    out = Json::Value();
    return false;
}

void keepAcceptedReply(const std::string &text, Json::Value &&root)
{
    KeptReply &kept = keptReply();
    kept.text = text;
    kept.root = std::move(root);
    kept.held = true;
}

std::string writeCompact(const Json::Value &doc)
{
    thread_local std::unique_ptr<Json::StreamWriter> w = [] {
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        b["emitUTF8"] = true;
        b["commentStyle"] = "None";
        return std::unique_ptr<Json::StreamWriter>(b.newStreamWriter());
    }();
    std::ostringstream os;
    w->write(doc, &os);
    os << '\n';
    return os.str();
}

bool textOf(const Json::Value &obj, const char *key, std::string &out)
{
    out.clear();
    const Json::Value *v = nullptr;
    if (!presentMember(obj, key, v))
        return false;
    if (!v)
        return true;
    const char *begin = nullptr;
    const char *end = nullptr;
    if (!detail::textRange(*v, begin, end))
        return false;
    out.assign(begin, end);
    return true;
}

bool integerOf(const Json::Value &obj, const char *key, int &out)
{
    out = 0;
    const Json::Value *v = nullptr;
    if (!presentMember(obj, key, v))
        return false;
    if (!v)
        return true;
    switch (v->type()) {
    case Json::booleanValue:
        out = v->asBool() ? 1 : 0;
        return true;
    case Json::intValue:
    case Json::uintValue:
        if (!v->isInt())
            return false;
        out = v->asInt();
        return true;
    case Json::realValue: {
        const double d = std::trunc(v->asDouble());
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    default:
        return false;
    }
}

bool readReply(const std::string &replyText, Reply &out, ReadInner inner)
{
    out = Reply();
    Json::Value root;
    // A text that is not JSON is an empty document: it has no "Code".
    bool trailing = false;
    if (!takeKept(replyText, root) && !parseJson(replyText, root, &trailing)) {
        out.malformed = trailing;
        return false;
    }
    if (!root.isObject()) {
        out.malformed = !root.isNull();
        return false;
    }
    const Json::Value *code = nullptr;
    presentMember(root, "Code", code);
    if (!code)
        return false;
    out.hasCode = true;
    if (!textOf(root, "Code", out.code)) {
        out.malformed = true;
        return false;
    }
    out.accepted = out.code == "0";
    if (!out.accepted)
        return false;
    if (!textOf(root, kMessageMember, out.message)) {
        out.malformed = true;
        return false;
    }
    if (inner == ReadInner::RowsOnly && readPlainInner(out))
        return true;
    return readInner(out);
}

namespace detail {

std::vector<SortedKey> sortKeys(std::vector<SortedKey> keys)
{
    std::sort(keys.begin(), keys.end(), [](const SortedKey &a, const SortedKey &b) { return a.key < b.key; });
    return keys;
}

const Json::Value *usableRows(const Reply &reply, int total)
{
    if (total < 1 || !reply.innerIsJson)
        return nullptr;
    const Json::Value *rows = nullptr;
    presentMember(reply.inner, "rows", rows);
    if (!rows)
        rows = &Json::Value::nullSingleton();
    else if (!rows->isArray())
        return nullptr;
    if (static_cast<long long>(total) > static_cast<long long>(rows->size()) + kMaxMissingRows)
        return nullptr;
    return rows;
}

const PlainRows *usablePlainRows(const Reply &reply, int total)
{
    if (total < 1 || !reply.plain)
        return nullptr;
    if (static_cast<long long>(total) > static_cast<long long>(reply.plain->rowEnds.size()) + kMaxMissingRows)
        return nullptr;
    return reply.plain.get();
}

void plainRowTexts(
    const PlainRows &rows, std::size_t row, const std::vector<SortedKey> &keys, std::vector<std::string_view> &texts)
{
    texts.assign(keys.size(), std::string_view());
    if (row >= rows.rowEnds.size())
        return;
    const char *text = rows.text.data();
    for (std::size_t m = row == 0 ? 0 : rows.rowEnds[row - 1]; m < rows.rowEnds[row]; ++m) {
        const PlainRows::Member &member = rows.members[m];
        const std::string_view key(text + member.key, member.keyLength);
        const auto it = std::lower_bound(
            keys.begin(), keys.end(), key, [](const SortedKey &k, std::string_view name) { return k.key < name; });
        if (it != keys.end() && it->key == key)
            texts[it->field] = std::string_view(text + member.value, member.valueLength);
    }
}

bool textRange(const Json::Value &value, const char *&begin, const char *&end)
{
    static const char *const empty = "";
    static const char *const yes = "true";
    static const char *const no = "false";
    switch (value.type()) {
    case Json::nullValue:
        begin = end = empty;
        return true;
    case Json::stringValue:
        if (!value.getString(&begin, &end))
            begin = end = empty;
        return true;
    case Json::booleanValue:
        begin = value.asBool() ? yes : no;
        end = begin + std::strlen(begin);
        return true;
    default:
        return false;
    }
}

} // namespace detail

} // namespace service::jsonread
