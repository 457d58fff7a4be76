#include "platform/views/font_set.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFont>
#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <vector>

// APP_FONT_FAMILY, APP_FONT_DIRS and APP_FONT_SYSTEM_CACHE come from the build
// (platform/CMakeLists.txt).

namespace ui::fonts {
namespace {

std::mutex g_mutex;
std::future<bool> g_preparing;
bool g_started = false;
std::atomic<bool> g_ownSet {false};

// The folders the build found, "|"-separated in APP_FONT_DIRS; only those that exist.
std::vector<std::string> fontFolders()
{
    std::vector<std::string> folders;
    const std::string all = APP_FONT_DIRS;
    std::size_t begin = 0;
    while (begin <= all.size()) {
        const std::size_t end = std::min(all.find('|', begin), all.size());
        const std::string folder = all.substr(begin, end - begin);
        struct stat info {};
        if (!folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            folders.push_back(folder);
        begin = end + 1;
    }
    return folders;
}

// The element naming the system's font cache folder, as XML text ("" when there is none).
std::string cacheFolderElement(const std::string &folder)
{
    if (folder.empty())
        return std::string();
    std::string text = "<cachedir>";
    for (const char c : folder) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        default: text += c;
        }
    }
    return text + "</cachedir>";
}

// Makes a configuration of the build's folders current. Their faces are read from the system's
// font cache, or else from the user's (written there the first time, as the desktop's own
// configuration would).
bool makeOwnSetCurrent()
{
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    const std::vector<std::string> folders = fontFolders();
    if (folders.empty())
        return false;
    FcConfig *config = FcConfigCreate();
    if (config == nullptr)
        return false;
    const std::string caches = "<fontconfig>" + cacheFolderElement(APP_FONT_SYSTEM_CACHE)
        + "<cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(caches.c_str()), FcTrue) == FcTrue;
    for (const std::string &folder : folders)
        ok = ok && FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(folder.c_str())) == FcTrue;
    // The set must hold the system family, or the desktop's configuration serves better.
    if (ok) {
        FcPattern *pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(APP_FONT_FAMILY));
        FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet *found = FcFontList(config, pattern, objects);
        ok = found != nullptr && found->nfont > 0;
        if (found != nullptr)
            FcFontSetDestroy(found);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    // The current configuration keeps its own reference.
    ok = ok && FcConfigSetCurrent(config) == FcTrue;
    FcConfigDestroy(config);
    return ok;
}

} // namespace

void beginPreparing()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_started)
        return;
    g_started = true;
    g_preparing = std::async(std::launch::async, &makeOwnSetCurrent);
}

void finishPreparing()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_preparing.valid())
        g_ownSet = g_preparing.get();
}

bool ownSetInUse()
{
    return g_ownSet;
}

QString systemFamily()
{
    return QString::fromUtf8(APP_FONT_FAMILY);
}

void applyApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamily(systemFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    // Han and Latin texts are drawn from the font's own glyphs and advances, without a shaping
    // pass: the system family has no ligatures for them. Scripts that need shaping still get it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace ui::fonts
