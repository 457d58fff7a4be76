/*
 * Keeps the current-user holder and the host entry reader, both process-wide, from carrying a
 * login or an address over into the next test. Setup ends early if the fake did not start, and
 * otherwise empties the holder. A test then logs in from the fake's world, makes its calls and
 * reads them back from the fake's log.
 */
#include "fakeservice/testing/api_test.h"

#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace fake::testing {

namespace {

void emptyHolder()
{
    NetSysUserVeh *holder = NetSysUserVeh::instance();
    holder->setUserInfo(NetSysUserVeh::UserInfo());
    holder->driverLicences().clear();
    holder->vehicles().clear();
}

const hostent &fixedHostEntry()
{
    // Static, because the entry holds raw pointers to the address, the list and the name, which
    // are read after this function has returned.
    static in_addr address = [] {
        in_addr a {};
        ::inet_pton(AF_INET, ApiTest::kFixedHostAddress, &a);
        return a;
    }();
    static char *addresses[] = {reinterpret_cast<char *>(&address), nullptr};
    static char name[] = "handset";
    // 4 is the length of an IPv4 address in bytes.
    static const hostent entry {name, nullptr, AF_INET, 4, addresses};
    return entry;
}

} // namespace

void ApiTest::SetUp()
{
    ASSERT_TRUE(m_fake.ok()) << m_fake.error();
    emptyHolder();
}

void ApiTest::TearDown()
{
    service::setHostEntryReader(nullptr);
    emptyHolder();
}

void ApiTest::useFixedHostAddress()
{
    service::setHostEntryReader([]() -> const hostent * { return &fixedHostEntry(); });
}

void ApiTest::logIn(const std::string &account)
{
    ASSERT_TRUE(logInFromWorld(world(), account)) << account;
}

World &ApiTest::world()
{
    return m_fake.service().world();
}

std::vector<CallRecord> ApiTest::calls()
{
    return m_fake.service().calls();
}

std::vector<std::string> ApiTest::interfacesCalled()
{
    return interfacesOf(calls());
}

} // namespace fake::testing
