#pragma once
// Helpers shared by the record tests.

#include <string>

namespace records_test {

// Installs the demo settings (settings/demo.json of the source tree) once per process.
void installDemoSettings();

// A fresh private directory for one test; removed with everything in it on destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return m_path; }
    std::string file(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Creates an SQLite database at path from SQL text; fails the current test on an error.
void createDatabase(const std::string &path, const std::string &sql);

// A reply envelope {"Code":"0","Message":<inner as JSON text>}.
std::string acceptedReply(const std::string &inner);

} // namespace records_test
