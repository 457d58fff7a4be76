#include "fakeservice/testing/api_test.h"

#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "service/net_sys_user_veh.h"

namespace fake::testing {

namespace {

void emptyHolder()
{
    NetSysUserVeh *holder = NetSysUserVeh::instance();
    holder->setUserInfo(NetSysUserVeh::UserInfo());
    holder->driverLicences().clear();
    holder->vehicles().clear();
}

} // namespace

void ApiTest::SetUp()
{
    ASSERT_TRUE(m_fake.ok()) << m_fake.error();
    emptyHolder();
}

void ApiTest::TearDown()
{
    emptyHolder();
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
