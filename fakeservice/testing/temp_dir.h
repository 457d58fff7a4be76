#pragma once
// Test support: a fresh private directory under the system's temporary folder.

#include <string>

namespace fake::testing {

class TempDir
{
public:
    // Creates a new directory whose name starts with prefix; when that fails, ok() is false and
    // path() is empty.
    explicit TempDir(const std::string &prefix = "test");
    // Removes the directory with everything in it.
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // True when the directory was created.
    bool ok() const { return !m_path.empty(); }
    const std::string &path() const { return m_path; }
    // The path of the entry name inside the directory (not created).
    std::string file(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace fake::testing
