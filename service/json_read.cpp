#include "service/json_read.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

namespace service::jsonread {

namespace {

Json::CharReader &reader()
{
    // Building a reader costs more than parsing a short reply, so each thread keeps one.
    thread_local std::unique_ptr<Json::CharReader> r = [] {
        Json::CharReaderBuilder b;
        b["allowComments"] = true;
        b["collectComments"] = false;
        b["stackLimit"] = kMaxDepth;
        return std::unique_ptr<Json::CharReader>(b.newCharReader());
    }();
    return *r;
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

// ---- a validating scanner over one JSON text ---------------------------------------------------
//
// It accepts what jsoncpp's default reader accepts (comments, trailing commas, a leading UTF-8 byte
// order mark, anything after the root value), never reads outside [begin, end), and recurses at
// most kMaxDepth levels.

enum class Kind
{
    Text,
    Null,
    True,
    False,
    Number,
    Other, // array or object
};

// An integer-of reading of a number token.
struct Number
{
    bool inRange = false; // fits the 32-bit range once cut toward zero
    int value = 0;
};

class Scanner
{
public:
    Scanner(const char *begin, const char *end) : m_p(begin), m_end(end)
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
    }

    bool failed() const { return m_failed; }

    // Skips blanks and comments; false on an unterminated comment.
    bool skipSpace()
    {
        while (m_p < m_end)
        {
            const char c = *m_p;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                ++m_p;
            else if (c == '/' && m_end - m_p >= 2 && m_p[1] == '/')
            {
                m_p += 2;
                while (m_p < m_end && *m_p != '\n' && *m_p != '\r')
                    ++m_p;
            }
            else if (c == '/' && m_end - m_p >= 2 && m_p[1] == '*')
            {
                m_p += 2;
                while (m_p < m_end && !(*m_p == '*' && m_end - m_p >= 2 && m_p[1] == '/'))
                    ++m_p;
                if (m_p >= m_end)
                    return fail();
                m_p += 2;
            }
            else
                break;
        }
        return true;
    }

    // The kind of the value that starts here (after skipSpace); fails on anything else.
    bool peek(Kind &kind)
    {
        if (!skipSpace() || m_p >= m_end)
            return fail();
        switch (*m_p)
        {
        case '"': kind = Kind::Text; return true;
        case '{':
        case '[': kind = Kind::Other; return true;
        case 't': kind = Kind::True; return true;
        case 'f': kind = Kind::False; return true;
        case 'n': kind = Kind::Null; return true;
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
            {
                kind = Kind::Number;
                return true;
            }
            return fail();
        }
    }

    bool isNext(char c)
    {
        return skipSpace() && m_p < m_end && *m_p == c;
    }

    bool expect(char c)
    {
        if (!isNext(c))
            return fail();
        ++m_p;
        return true;
    }

    bool literal(const char *word)
    {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return fail();
        m_p += n;
        return true;
    }

    // Reads a string token into out (escapes decoded; other bytes copied as they are).
    bool text(std::string &out)
    {
        out.clear();
        if (!expect('"'))
            return false;
        while (true)
        {
            const char *run = m_p;
            while (m_p < m_end && *m_p != '"' && *m_p != '\\')
                ++m_p;
            out.append(run, m_p);
            if (m_p >= m_end)
                return fail();
            if (*m_p++ == '"')
                return true;
            if (m_p >= m_end)
                return fail();
            const char e = *m_p++;
            switch (e)
            {
            case '"': out += '"'; break;
            case '/': out += '/'; break;
            case '\\': out += '\\'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u':
                if (!unicodeEscape(out))
                    return false;
                break;
            default:
                return fail();
            }
        }
    }

    // Reads a number token; out gets its integer-of reading.
    bool number(Number &out)
    {
        const char *start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        if (m_p < m_end && *m_p == '.')
        {
            ++m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E'))
        {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        if (m_p - start == 1 && *start == '-')
        {
            out = Number{true, 0}; // a lone minus sign reads as zero, as the usual readers have it
            return true;
        }
        double d = 0;
        const auto res = std::from_chars(start, m_p, d);
        if (res.ec == std::errc::result_out_of_range)
        {
            out = Number{}; // far outside any integer range
            return true;
        }
        if (res.ec != std::errc() || res.ptr != m_p)
            return fail();
        const double t = std::trunc(d);
        out.inRange = std::isfinite(t) && t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max();
        out.value = out.inRange ? static_cast<int>(t) : 0;
        return true;
    }

    // Validates and skips one value of any kind.
    bool skipValue(int depth)
    {
        Kind kind;
        if (!peek(kind))
            return false;
        std::string scratch;
        Number n;
        switch (kind)
        {
        case Kind::Text: return text(scratch);
        case Kind::True: return literal("true");
        case Kind::False: return literal("false");
        case Kind::Null: return literal("null");
        case Kind::Number: return number(n);
        case Kind::Other:
            break;
        }
        if (depth >= kMaxDepth)
            return fail();
        if (*m_p == '[')
            return array(depth, [this, depth] { return skipValue(depth + 1); });
        return object(depth, [this, depth](const std::string &) { return skipValue(depth + 1); });
    }

    // Reads an array; element() is called for each element and must consume it.
    template <class Element>
    bool array(int depth, Element element)
    {
        return sequence(depth, '[', ']', element);
    }

    // Reads an object; value(key) is called for each member and must consume its value.
    template <class Value>
    bool object(int depth, Value value)
    {
        std::string key;
        return sequence(depth, '{', '}', [&] {
            return (isNext('"') && text(key) && expect(':') && value(key)) || fail();
        });
    }

    // Reads a value expected to be text-of readable: kind tells what was found; text holds the
    // text of a string and "true"/"false" of a boolean.
    bool scalarOrSkip(int depth, Kind &kind, std::string &textOut)
    {
        if (!peek(kind))
            return false;
        switch (kind)
        {
        case Kind::Text: return text(textOut);
        case Kind::True: textOut = "true"; return literal("true");
        case Kind::False: textOut = "false"; return literal("false");
        case Kind::Null: textOut.clear(); return literal("null");
        default: textOut.clear(); return skipValue(depth);
        }
    }

private:
    // open, then items separated by commas (a trailing comma allowed), then close.
    template <class Item>
    bool sequence(int depth, char open, char close, Item item)
    {
        if (depth >= kMaxDepth || !expect(open))
            return fail();
        if (closes(close))
            return true;
        while (true)
        {
            if (!item())
                return false;
            if (closes(close))
                return true;
            if (!expect(','))
                return false;
            if (closes(close)) // a trailing comma
                return true;
        }
    }

    bool closes(char close)
    {
        if (!isNext(close))
            return false;
        ++m_p;
        return true;
    }

    bool fail()
    {
        m_failed = true;
        return false;
    }

    bool hex4(unsigned &out)
    {
        if (m_end - m_p < 4)
            return fail();
        out = 0;
        for (int i = 0; i < 4; ++i)
        {
            const char c = *m_p++;
            out <<= 4;
            if (c >= '0' && c <= '9')
                out += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out += static_cast<unsigned>(c - 'A' + 10);
            else
                return fail();
        }
        return true;
    }

    bool unicodeEscape(std::string &out)
    {
        unsigned cp = 0;
        if (!hex4(cp))
            return false;
        if (cp >= 0xD800 && cp <= 0xDBFF)
        {
            // A high surrogate must be followed by a second escape, whose low ten bits complete it
            // (what the usual readers do, even when that escape is not a low surrogate).
            unsigned low = 0;
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                return fail();
            m_p += 2;
            if (!hex4(low))
                return fail();
            cp = 0x10000 + ((cp & 0x3FF) << 10) + (low & 0x3FF);
        }
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return true;
    }

    const char *m_p;
    const char *m_end;
    bool m_failed = false;
};

// The members of interest of a top-level value: whether the text is JSON, whether the root is an
// object or null, and for each wanted key the kind and text of its last occurrence.
struct Member
{
    bool present = false;
    Kind kind = Kind::Null;
    std::string text;
    Number number;
};

struct Root
{
    bool json = false;
    bool objectOrNull = false;
};

// Scans text as a document; for the members named in keys, fills found[i]. When rowsKey is not
// null, the value of that member is handed to rows(scanner) instead (the last occurrence wins
// there too, so rows() is told to start over each time).
template <class RowsReader>
Root scanDocument(const std::string &text, const std::vector<const char *> &keys, std::vector<Member> &found,
                  const char *rowsKey, RowsReader rows)
{
    Root root;
    found.assign(keys.size(), Member());
    Scanner s(text.data(), text.data() + text.size());
    Kind kind;
    if (!s.peek(kind))
        return root;
    if (kind != Kind::Other || !s.isNext('{'))
    {
        const bool isNull = kind == Kind::Null;
        if (s.skipValue(0))
        {
            root.json = true;
            root.objectOrNull = isNull;
        }
        return root;
    }
    const bool ok = s.object(0, [&](const std::string &key) {
        if (rowsKey && key == rowsKey)
            return rows(s);
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            if (key != keys[i])
                continue;
            Member &m = found[i];
            m.present = true;
            if (!s.peek(m.kind))
                return false;
            if (m.kind == Kind::Number)
            {
                m.text.clear();
                return s.number(m.number);
            }
            return s.scalarOrSkip(1, m.kind, m.text);
        }
        return s.skipValue(1);
    });
    root.json = ok;
    root.objectOrNull = ok;
    return root;
}

bool noRows(Scanner &s)
{
    return s.skipValue(1);
}

} // namespace

bool parseJson(const std::string &text, Json::Value &out)
{
    out = Json::Value();
    try
    {
        std::string errors;
        if (reader().parse(text.data(), text.data() + text.size(), &out, &errors))
            return true;
    }
    catch (const std::exception &)
    {
        // nesting beyond the stack limit, or any other refusal of the reader
    }
    out = Json::Value();
    return false;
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
    if (v->isString())
    {
        const char *begin = nullptr;
        const char *end = nullptr;
        if (v->getString(&begin, &end))
            out.assign(begin, end);
        return true;
    }
    if (v->isBool())
    {
        out = v->asBool() ? "true" : "false";
        return true;
    }
    return false;
}

bool integerOf(const Json::Value &obj, const char *key, int &out)
{
    out = 0;
    const Json::Value *v = nullptr;
    if (!presentMember(obj, key, v))
        return false;
    if (!v)
        return true;
    switch (v->type())
    {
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

bool readReply(const std::string &replyText, Reply &out, bool keepInner)
{
    out = Reply();
    static const std::vector<const char *> envelopeKeys{"Code", "Message"};
    std::vector<Member> found;
    const Root root = scanDocument(replyText, envelopeKeys, found, nullptr, noRows);
    if (root.json && !root.objectOrNull)
    {
        out.malformed = true;
        return false;
    }
    // A text that is not JSON is an empty document: it has no "Code".
    const Member &code = found[0];
    if (!root.json || !code.present || code.kind == Kind::Null)
        return false;
    out.hasCode = true;
    if (code.kind == Kind::Number || code.kind == Kind::Other)
    {
        out.malformed = true;
        return false;
    }
    out.code = code.text;
    out.accepted = out.code == "0";
    if (!out.accepted)
        return false;
    const Member &message = found[1];
    if (message.present && (message.kind == Kind::Number || message.kind == Kind::Other))
    {
        out.malformed = true;
        return false;
    }
    out.message = message.present ? message.text : std::string();

    static const std::vector<const char *> innerKeys{"total"};
    const Root inner = scanDocument(out.message, innerKeys, found, nullptr, noRows);
    out.innerIsJson = inner.json;
    if (!inner.json)
        return true; // a message that is not JSON is an empty document: total 0
    if (!inner.objectOrNull)
    {
        out.malformed = true;
        return false;
    }
    const Member &total = found[0];
    if (total.present)
    {
        switch (total.kind)
        {
        case Kind::Number:
            if (!total.number.inRange)
            {
                out.malformed = true;
                return false;
            }
            out.total = total.number.value;
            break;
        case Kind::True: out.total = 1; break;
        case Kind::False:
        case Kind::Null: out.total = 0; break;
        default:
            out.malformed = true;
            return false;
        }
    }
    if (keepInner)
        parseJson(out.message, out.inner);
    return true;
}

namespace detail {

bool scanRows(const Reply &reply, const std::vector<const char *> &keys, ScannedRows &out)
{
    out = ScannedRows();
    out.fieldCount = keys.size();
    if (!reply.innerIsJson)
        return false;

    // Field lookup by key, sorted once per scan.
    std::vector<std::pair<std::string_view, std::size_t>> index;
    index.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        index.emplace_back(keys[i], i);
    std::sort(index.begin(), index.end());
    auto lookup = [&index](const std::string &key) -> std::ptrdiff_t {
        const auto it = std::lower_bound(index.begin(), index.end(), std::string_view(key),
                                         [](const auto &e, std::string_view k) { return e.first < k; });
        return it != index.end() && it->first == key ? static_cast<std::ptrdiff_t>(it->second) : -1;
    };

    std::vector<char> fieldBad(keys.size());
    std::string valueText;
    auto readRowsMember = [&](Scanner &s) {
        // The last "rows" member counts: start over.
        out.texts.clear();
        out.bad.clear();
        out.wellFormed = true;
        Kind kind;
        if (!s.peek(kind))
            return false;
        if (kind == Kind::Null)
            return s.literal("null");
        if (kind != Kind::Other || !s.isNext('['))
        {
            out.wellFormed = false;
            return s.skipValue(1);
        }
        return s.array(1, [&] {
            Kind rowKind;
            if (!s.peek(rowKind))
                return false;
            out.texts.resize(out.texts.size() + out.fieldCount);
            std::string *texts = out.texts.data() + out.texts.size() - out.fieldCount;
            if (rowKind == Kind::Null)
            {
                out.bad.push_back(0);
                return s.literal("null");
            }
            if (rowKind != Kind::Other || !s.isNext('{'))
            {
                out.bad.push_back(1);
                return s.skipValue(2);
            }
            std::fill(fieldBad.begin(), fieldBad.end(), 0);
            const bool ok = s.object(2, [&](const std::string &key) {
                const std::ptrdiff_t f = lookup(key);
                if (f < 0)
                    return s.skipValue(3);
                Kind k;
                if (!s.scalarOrSkip(3, k, valueText))
                    return false;
                fieldBad[static_cast<std::size_t>(f)] = (k == Kind::Number || k == Kind::Other) ? 1 : 0;
                texts[f] = valueText;
                return true;
            });
            out.bad.push_back(std::find(fieldBad.begin(), fieldBad.end(), 1) != fieldBad.end() ? 1 : 0);
            return ok;
        });
    };
    std::vector<Member> unused;
    const Root root = scanDocument(reply.message, {}, unused, "rows", readRowsMember);
    return root.json;
}

bool rowsUsable(const ScannedRows &rows, int total)
{
    if (total < 1 || !rows.wellFormed)
        return false;
    if (static_cast<long long>(total) > static_cast<long long>(rows.count()) + kMaxMissingRows)
        return false;
    const std::size_t checked = std::min(rows.count(), static_cast<std::size_t>(total));
    return std::find(rows.bad.begin(), rows.bad.begin() + static_cast<std::ptrdiff_t>(checked), 1) ==
           rows.bad.begin() + static_cast<std::ptrdiff_t>(checked);
}

} // namespace detail

} // namespace service::jsonread
