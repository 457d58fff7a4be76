// The address rule of pages opened from an answer: which texts name an http or https page.
#include "service/web_address.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase
{
    const char *text;
    bool loadable;
};

TEST(WebAddress, OnlyWellFormedHttpAndHttpsPagesWithAHost)
{
    const AddressCase cases[] = {
        {"http://127.0.0.1:8084/bank/pay?order=A1&amt=10.5", true},
        {"https://bank.example/pay#top", true},
        {"HTTPS://Bank.Example/p%20q", true},
        {"http://[::1]:8080/x", true},
        {"http://bank.example", true},
        {"http://bank.example?order=1", true},
        {"http://user:secret@bank.example:443/p", true},
        {"http://bank.example:/p", true},
        {"", false},
        {"http://bank.example/pay now", false},
        {"http://bank.example/\xe6\x94\xaf\xe4\xbb\x98", false},
        {"http://bank.example/100%", false},
        {"http://bank.example/%zz", false},
        {"http://bank.example/a<b>", false},
        {"javascript:alert(1)", false},
        {"javascript://bank.example/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"bankapp://pay", false},
        {"ftp://bank.example/p", false},
        {"/relative/path", false},
        {"bank.example/pay", false},
        {"http:bank.example", false},
        {"http://", false},
        {"http:///nohost", false},
        {"http://user@/p", false},
        {"http://:8080/p", false},
        {"http://bank.example:80a/p", false},
        {"http://bank.example:65536/p", false},
        {"http://[]/p", false},
        {"http://[::1/p", false},
        {"http://bank]example/p", false},
    };
    for (const AddressCase &c : cases)
        EXPECT_EQ(service::isLoadableWebAddress(c.text), c.loadable) << c.text;
}

} // namespace
