/*
 * Brings up the fake service in steps that build on each other: directory, demo settings, world
 * file, service, final settings. A failing step ends the constructor early without an exception,
 * so callers have to check ok() before using the object.
 */
#include "fakeservice/testing/running_fake.h"

#include "fakeservice/world.h"

namespace fake::testing {

RunningFake::RunningFake(bool install, const std::string &worldSql) : m_directory("fakeservice")
{
    if (!m_directory.ok()) {
        m_error = "cannot create a temporary directory";
        return;
    }
    m_worldPath = m_directory.file("world.db3");
    Settings demo;
    if (!loadDemoSettings(demo, m_error))
        return;
    const bool created = worldSql.empty() ? World::createFresh(m_worldPath, &m_error)
                                          : World::createFromSql(m_worldPath, worldSql, &m_error);
    if (!created)
        return;
    if (!m_service.start(demo, m_worldPath)) {
        m_error = m_service.lastError();
        return;
    }
    // The port is known only once the service has started, so the final settings cannot be built
    // earlier.
    m_settings = demo.withLoopbackPort(m_service.port());
    if (install)
        Settings::install(m_settings);
}

RunningFake::~RunningFake()
{
    // The directory goes last of all members, after the service has closed its world.
    m_service.stop();
}

} // namespace fake::testing
