/*
 * Creates a uniquely named directory and deletes it on destruction; an empty m_path means there is
 * nothing to delete.
 */
#include "fakeservice/testing/temp_dir.h"

#include <filesystem>
#include <stdlib.h>

namespace fake::testing {

TempDir::TempDir(const std::string &prefix)
{
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec)
        return;
    // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()))
        m_path = pattern;
}

TempDir::~TempDir()
{
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace fake::testing
