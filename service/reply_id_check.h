#pragma once
// A check of the SOAP-encoding "id" attributes of a reply, read as it arrives.
//
// The messages of the service are literal XML, so the runtime reads them as plain trees and does
// not resolve ids; a reply that names an empty id, or one id twice, is still not a message the
// service sends, and such a reply fails the call as any other malformed answer does.

#include <cstddef>
#include <set>
#include <string>

namespace service {

class ReplyIdCheck
{
public:
    // Starts over for a new reply.
    void reset();
    // Reads the next bytes of the reply; false once an attribute id has been empty or repeated
    // (and from then on).
    bool feed(const char *data, std::size_t length);
    bool failed() const { return m_failed; }

private:
    enum class State
    {
        Content,      // between tags
        TagOpen,      // just after '<'
        Skip,         // inside an end tag, a declaration or an instruction, up to '>'
        ElementName,  // the element's name
        BetweenAttrs, // blanks and the names of attributes
        AttrName,
        BeforeEquals,
        BeforeValue,
        Value,
    };

    void byte(char c);
    void endOfValue();

    State m_state = State::Content;
    std::string m_name;
    std::string m_value;
    char m_quote = 0;
    std::set<std::string> m_seen;
    bool m_failed = false;
};

} // namespace service
