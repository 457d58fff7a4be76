#include "fuzz_support.h"

#include "fakeservice/testing/demo_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fuzz {

namespace {

// The member key of obj, or null when obj is not an object or has no such member.
const Json::Value *member(const Json::Value &obj, const char *key)
{
    if (!obj.isObject())
        return nullptr;
    const Json::Value *v = obj.find(key, key + std::char_traits<char>::length(key));
    return v && !v->isNull() ? v : nullptr;
}

// The integer of a member's value: an integer unchanged, a real cut toward zero, 1/0 for a
// boolean; false for a text, array, object or a number outside the 32-bit range.
bool integerOf(const Json::Value &v, int &out)
{
    if (v.isBool()) {
        out = v.asBool() ? 1 : 0;
        return true;
    }
    if (v.type() == Json::intValue || v.type() == Json::uintValue) {
        if (!v.isInt())
            return false;
        out = v.asInt();
        return true;
    }
    if (v.type() == Json::realValue) {
        const double cut = std::trunc(v.asDouble());
        if (!(cut >= std::numeric_limits<int>::min() && cut <= std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(cut);
        return true;
    }
    return false;
}

} // namespace

void installDemoSettings()
{
    // No call ever leaves the process: the targets replace the transport.
    fake::testing::installDemoSettings("http://127.0.0.1:9/qvrOutService/qvrOutService.svc?wsdl");
}

void fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "\n*** fuzz check failed: %s\n    %s\n", what, detail.c_str());
    std::abort();
}

bool ReplyModel::textOf(const Json::Value &obj, const char *key, std::string &out)
{
    out.clear();
    if (!obj.isObject() && !obj.isNull())
        return false;
    const Json::Value *v = member(obj, key);
    if (!v)
        return true;
    if (v->isBool()) {
        out = v->asBool() ? "true" : "false";
        return true;
    }
    if (!v->isString())
        return false;
    out = v->asString();
    return true;
}

ReplyModel::ReplyModel(const std::string &reply)
{
    Json::Value root;
    // A text that is not JSON, or the JSON null, is a document without members.
    if (!service::jsonread::parseJson(reply, root) || root.isNull()) {
        m_codeAbsent = true;
        return;
    }
    if (!root.isObject())
        return;
    std::string anyMessage;
    if (textOf(root, "Message", anyMessage))
        m_anyMessage = anyMessage;
    if (!member(root, "Code")) {
        m_codeAbsent = true;
        return;
    }
    std::string code;
    if (!textOf(root, "Code", code))
        return;
    m_code = code;
    if (code != "0" || !textOf(root, "Message", m_message))
        return;
    m_accepted = true;
    // A message that is not JSON is an empty inner document.
    if (!service::jsonread::parseJson(m_message, m_inner)) {
        m_innerWellFormed = true;
        return;
    }
    if (!m_inner.isObject() && !m_inner.isNull())
        return;
    const Json::Value *total = member(m_inner, "total");
    if (total && !integerOf(*total, m_total))
        return;
    const Json::Value *rows = member(m_inner, "rows");
    if (rows && !rows->isArray())
        return;
    m_rows = rows;
    m_innerWellFormed = true;
}

bool ReplyModel::rowsToRead(Rule rule, std::size_t &count) const
{
    if (!m_accepted || !m_innerWellFormed)
        return false;
    const std::size_t present = m_rows ? m_rows->size() : 0;
    switch (rule) {
    case Rule::List:
        // A total far beyond the rows present is malformed, not a request for that many records.
        if (m_total < 1 || static_cast<std::size_t>(m_total) > present + service::jsonread::kMaxMissingRows)
            return false;
        count = static_cast<std::size_t>(m_total);
        return true;
    case Rule::Page:
        if (m_total < 1)
            return false;
        count = present;
        return true;
    case Rule::Single:
        if (m_total != 1)
            return false;
        count = 1;
        return true;
    }
    return false;
}

const Json::Value &ReplyModel::rowAt(std::size_t i) const
{
    if (!m_rows || i >= m_rows->size())
        return Json::Value::nullSingleton();
    return (*m_rows)[static_cast<Json::ArrayIndex>(i)];
}

} // namespace fuzz
