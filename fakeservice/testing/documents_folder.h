#pragma once
// Test support: a temporary documents folder handed to the service layer.

#include "fakeservice/testing/temp_dir.h"

#include <string>

namespace fake::testing {

// Installs a temporary documents directory as the service layer's for as long as the object
// lives, and removes the provider again; aborts the test program when no temporary directory can
// be made.
class TempDocuments
{
public:
    TempDocuments();
    ~TempDocuments();
    TempDocuments(const TempDocuments &) = delete;
    TempDocuments &operator=(const TempDocuments &) = delete;
    // The documents directory (not yet created: the service layer creates it on first use).
    const std::string &path() const { return m_documents; }
    std::string uuidFile() const { return m_documents + "/uuid.txt"; }

private:
    TempDir m_dir;
    std::string m_documents;
};

} // namespace fake::testing
