#pragma once
// Shared pieces of the service tests: the demo settings, a temporary documents folder.

#include "fakeservice/testing/file_text.h"
#include "fakeservice/testing/temp_dir.h"
#include "service/settings.h"

#include <json/value.h>

#include <string>

// settings/demo.json of the source tree; aborts the test program when it does not load.
Settings demoSettings();

// The demo settings pointed at endpoint, installed process-wide.
void installDemoSettings(const std::string &endpoint);

// settings/demo.json of the source tree as a JSON document, to be changed by a test.
Json::Value demoSettingsJson();

// Settings read from a JSON document; aborts the test program when they do not load.
Settings settingsFrom(const Json::Value &root);

// Installs a temporary documents directory for as long as the object lives; aborts the test
// program when no temporary directory can be made.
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
    fake::testing::TempDir m_dir;
    std::string m_documents;
};

using fake::testing::readFile;
using fake::testing::writeFile;
