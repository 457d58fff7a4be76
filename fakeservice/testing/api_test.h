#pragma once
// Test support: the base of the tests of API classes against the in-process fake service. In a
// test program without the application (no Qt):
//
//     class MyApiTest : public fake::testing::ApiTest {};
//     TEST_F(MyApiTest, ...) { logIn("demo01"); MyAPI api; ...; EXPECT_EQ(calls().back().jkid, "X011"); }
//
// Each test gets a fresh demo world, the demo settings pointed at it, a temporary documents folder
// for the device identifier and an empty current-user holder, which is emptied again afterwards.

#include "fakeservice/call_record.h"
#include "fakeservice/testing/documents_folder.h"
#include "fakeservice/testing/running_fake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fake {
class FakeService;
class World;
} // namespace fake

namespace fake::testing {

class ApiTest : public ::testing::Test
{
public:
    // The address text of the fixed host database useFixedHostAddress installs.
    static constexpr char kFixedHostAddress[] = "10.1.2.3";

protected:
    // Fails the test when the fake service did not start.
    void SetUp() override;
    // Empties the holder: its user, bound licences and bound vehicles; removes the fixed host
    // database.
    void TearDown() override;

    // Makes the address text the calls send (CZIP, ZDBH) come from a fixed host database that
    // names the device "handset" at kFixedHostAddress, for the rest of the test.
    void useFixedHostAddress();

    // Makes the account's record of the world the holder's user, as a login would.
    void logIn(const std::string &account);

    FakeService &fake() { return m_fake.service(); }
    World &world();
    // Every call the fake received since the test began, oldest first.
    std::vector<CallRecord> calls();
    // Their interface identifiers.
    std::vector<std::string> interfacesCalled();

    RunningFake m_fake;
    TempDocuments m_documents;
};

} // namespace fake::testing
