/*
 * Moves whole files to and from strings in binary mode, so line endings stay as they are.
 */
#include "fakeservice/testing/file_text.h"

#include <fstream>
#include <iterator>

namespace fake::testing {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes the buffer, so a late write error shows in the returned state.
    out.close();
    return static_cast<bool>(out);
}

} // namespace fake::testing
