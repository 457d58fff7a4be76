/*
 * Points the service layer at a folder inside a temporary directory for the lifetime of one
 * object.
 */
#include "fakeservice/testing/documents_folder.h"

#include "service/paths.h"

#include <cstdio>
#include <cstdlib>

namespace fake::testing {

TempDocuments::TempDocuments() : m_dir("documents"), m_documents(m_dir.file("Documents"))
{
    if (!m_dir.ok()) {
        std::fprintf(stderr, "no temporary directory can be made\n");
        std::abort();
    }
    // The provider captures this copy by value, so it holds no pointer to the object.
    const std::string dir = m_documents;
    service::setDocumentsDirectoryProvider([dir] { return dir; });
}

TempDocuments::~TempDocuments()
{
    service::setDocumentsDirectoryProvider(nullptr);
}

} // namespace fake::testing
