#pragma once
// Test support: the fake service running in-process on a fresh copy of the demo world, with the
// demo settings pointed at it. In a test:
//
//     fake::testing::RunningFake fake;             // starts it and installs its settings
//     ASSERT_TRUE(fake.ok()) << fake.error();
//     ... call the service ...; fake.service().calls() shows what arrived
//
// The world lives in a temporary directory that is removed with the object.

#include "fakeservice/fake_service.h"
#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/temp_dir.h"
#include "service/settings.h"

#include <string>

namespace fake::testing {

class RunningFake
{
public:
    // Creates a fresh demo world (or one from worldSql when given) in a new temporary directory,
    // starts the fake on a free loopback port and, when install is true, installs the demo
    // settings pointed at that port as the process-wide settings.
    explicit RunningFake(bool install = true, const std::string &worldSql = "");
    // Stops the service and removes the temporary directory.
    ~RunningFake();
    RunningFake(const RunningFake &) = delete;
    RunningFake &operator=(const RunningFake &) = delete;

    // True when the service runs; otherwise error() says why.
    bool ok() const { return m_service.running(); }
    const std::string &error() const { return m_error; }

    FakeService &service() { return m_service; }
    // The demo settings with the endpoint of the running fake.
    const Settings &settings() const { return m_settings; }
    // The world database file, for a second FakeService on the same world.
    const std::string &worldPath() const { return m_worldPath; }
    // The temporary directory (also usable as the application's home in a test).
    const std::string &directory() const { return m_directory.path(); }

private:
    // First, so it outlives the service and its world file.
    TempDir m_directory;
    FakeService m_service;
    Settings m_settings;
    std::string m_worldPath;
    std::string m_error;
};

} // namespace fake::testing
