/*
 * Scans a reply for id attributes one byte at a time with a small state machine. State, partial
 * name and partial value live in the object, so a tag may be split between two feed calls. The
 * values seen are collected until reset, and a failure ends the scan until then.
 */
#include "service/reply_id_check.h"

namespace service {

namespace {

// The longest attribute name worth keeping: only "id" is looked at.
constexpr std::size_t kNameKept = 8;

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

void ReplyIdCheck::reset()
{
    *this = ReplyIdCheck();
}

bool ReplyIdCheck::feed(const char *data, std::size_t length)
{
    for (std::size_t i = 0; i < length && !m_failed; ++i)
        byte(data[i]);
    return !m_failed;
}

void ReplyIdCheck::endOfValue()
{
    // insert tells whether the value was new, so the ids 1, 2, 1 fail at the third.
    if (m_name == "id" && (m_value.empty() || !m_seen.insert(m_value).second))
        m_failed = true;
    m_name.clear();
    m_value.clear();
}

void ReplyIdCheck::byte(char c)
{
    switch (m_state) {
    case State::Content:
        if (c == '<')
            m_state = State::TagOpen;
        return;
    case State::TagOpen:
        // An element name is only passed over, so its first character is not kept.
        m_state = (c == '/' || c == '?' || c == '!') ? State::Skip : State::ElementName;
        return;
    case State::Skip:
        if (c == '>')
            m_state = State::Content;
        return;
    case State::ElementName:
        if (c == '>')
            m_state = State::Content;
        else if (blank(c) || c == '/')
            m_state = State::BetweenAttrs;
        return;
    case State::BetweenAttrs:
        if (c == '>')
            m_state = State::Content;
        else if (!blank(c) && c != '/') {
            m_name.assign(1, c);
            m_state = State::AttrName;
        }
        return;
    // Cutting a long name at kNameKept cannot turn it into id, which has two characters.
    case State::AttrName:
        if (c == '=')
            m_state = State::BeforeValue;
        else if (blank(c))
            m_state = State::BeforeEquals;
        else if (c == '>')
            m_state = State::Content;
        else if (m_name.size() < kNameKept)
            m_name += c;
        return;
    case State::BeforeEquals:
        if (c == '=')
            m_state = State::BeforeValue;
        else if (c == '>')
            m_state = State::Content;
        else if (!blank(c)) {
            m_name.assign(1, c);
            m_state = State::AttrName;
        }
        return;
    case State::BeforeValue:
        if (c == '"' || c == '\'') {
            m_quote = c;
            m_value.clear();
            m_state = State::Value;
        } else if (c == '>')
            m_state = State::Content;
        return;
    case State::Value:
        // Only the quote that opened the value ends it; the other quote, '>' and '/' are plain
        // characters here.
        if (c == m_quote) {
            endOfValue();
            m_state = State::BetweenAttrs;
        } else if (m_name == "id")
            m_value += c;
        return;
    }
}

} // namespace service
