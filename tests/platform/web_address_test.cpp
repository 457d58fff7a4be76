/*
 * Runs a table of addresses through two checks, one on the form of the text and one on whether a
 * web view may load it. Each row becomes a test of its own. In these rows a loadable address also
 * passes the strict check, but not the other way round: javascript:alert(1) is well formed and
 * still not loadable.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/web_address.h"

namespace {

struct AddressCase
{
    const char *text;
    bool strict;   // passes the strict URL text check
    bool loadable; // a web view loads it
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase>
{ };

TEST_P(WebAddressTest, StrictCheckAndSchemeRule)
{
    const AddressCase &c = GetParam();
    EXPECT_EQ(ui::isStrictUrlText(c.text), c.strict) << c.text;
    EXPECT_EQ(ui::isLoadableWebAddress(c.text), c.loadable) << c.text;
}

// A percent sign needs two hex digits after it, so %20 passes while %4 and %zz fail. The scheme's
// letter case does not matter, and http without a host is well formed but not loadable.
INSTANTIATE_TEST_SUITE_P(Addresses, WebAddressTest,
    ::testing::Values(AddressCase {"http://127.0.0.1:8084/bank/pay?order=A1&amt=10.5", true, true},
        AddressCase {"https://bank.example/pay#top", true, true},
        AddressCase {"HTTPS://Bank.Example/p%20q", true, true}, AddressCase {"http://[::1]:8080/x", true, true},
        AddressCase {"", false, false}, AddressCase {"http://bank.example/pay now", false, false},
        AddressCase {"http://bank.example/\xe6\x94\xaf\xe4\xbb\x98", false, false},
        AddressCase {"http://bank.example/100%", false, false}, AddressCase {"http://bank.example/%4", false, false},
        AddressCase {"http://bank.example/%zz", false, false}, AddressCase {"http://bank.example/a\"b", false, false},
        AddressCase {"http://bank.example/a<b>", false, false}, AddressCase {"javascript:alert(1)", true, false},
        AddressCase {"file:///etc/passwd", true, false}, AddressCase {"data:text/html,hi", true, false},
        AddressCase {"bankapp://pay", true, false}, AddressCase {"/relative/path", true, false},
        AddressCase {"http://", true, false}, AddressCase {"http:///nohost", true, false}));

} // namespace
