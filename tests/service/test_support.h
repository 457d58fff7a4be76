#pragma once
// Shared pieces of the service tests: the demo settings, a temporary documents folder.

#include "service/settings.h"

#include <string>

// settings/demo.json of the source tree; aborts the test program when it does not load.
Settings demoSettings();

// The demo settings pointed at endpoint, installed process-wide.
void installDemoSettings(const std::string &endpoint);

// A fresh directory under the system's temporary folder, removed with its content at the end.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// Installs a temporary documents directory for as long as the object lives.
class TempDocuments
{
public:
    TempDocuments();
    ~TempDocuments();
    // The documents directory (not yet created: the service layer creates it on first use).
    const std::string &path() const { return m_documents; }
    std::string uuidFile() const { return m_documents + "/uuid.txt"; }

private:
    TempDir m_dir;
    std::string m_documents;
};

std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &content);
