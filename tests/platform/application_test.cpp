/*
 * Checks the services that the whole process shares: launch, exit and URL requests, fonts, the
 * numeric locale, home folders, UUIDs, bundle resources, the device version and the credential
 * store. Most are reached through static functions backed by settings or environment variables.
 * The home, bundle and credential tests therefore put back what they change before they end. The
 * shared test fixture supplies the home folder and records exit and URL requests in place of
 * carrying them out.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/controllers/storyboard.h"
#include "platform/controllers/view_controller.h"
#include "platform/runtime/application.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/device.h"
#include "platform/runtime/keychain_credential_store.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/uuid.h"
#include "platform/testing/fixture.h"
#include "platform/views/font.h"
#include "platform/views/font_set.h"
#include "platform/views/view.h"

namespace {

// One list for both the delegate and the first screen, so the order of entries is the order of the
// launch steps. The static is built on first use and outlives a test, which is why the launch test
// clears it first.
std::vector<std::string> &launchLog()
{
    static std::vector<std::string> log;
    return log;
}

class FirstScreen : public ui::ViewController
{
public:
    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        launchLog().push_back("initial viewDidLoad");
    }
};

// Notes whether a root controller already exists when launching finishes. The test expects the
// entry without "(root set)", so the delegate must run before the initial screen is installed.
class LaunchDelegate : public ui::ApplicationDelegate
{
public:
    bool applicationDidFinishLaunching() override
    {
        auto root = ui::Application::rootViewController();
        launchLog().push_back(root ? "finish launching (root set)" : "finish launching");
        return true;
    }
};

TEST(Application, LaunchFinishesBeforeTheInitialScreenLoadsItsView)
{
    ui::Storyboard &board = ui::Storyboard::named("LaunchTestStoryboard");
    // launch() receives the storyboard by name, not this object, so it has to find the same shared
    // board. Clearing it drops scenes registered earlier.
    board.clear();
    // A scene is registered as a factory, so no FirstScreen exists until the board is asked for
    // one.
    board.registerScene("sbid_first", [] { return std::make_shared<FirstScreen>(); });
    board.setInitialScene("sbid_first");
    launchLog().clear();
    auto delegate = std::make_shared<LaunchDelegate>();
    ASSERT_NE(ui::Application::instance(), nullptr);
    EXPECT_TRUE(ui::Application::instance()->launch(delegate, "LaunchTestStoryboard"));
    EXPECT_EQ(launchLog(), (std::vector<std::string> {"finish launching", "initial viewDidLoad"}));
    EXPECT_EQ(ui::Application::delegate(), delegate.get());
    ui::View *window = ui::Application::window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(320, 568));
    auto root = ui::Application::rootViewController();
    ASSERT_TRUE(std::dynamic_pointer_cast<FirstScreen>(root));
    EXPECT_EQ(root->view()->frame(), QRectF(0, 0, 320, 568));

    // Replacing the root: the new screen fills the window.
    auto next = std::make_shared<ui::ViewController>();
    ui::Application::setRootViewController(next);
    EXPECT_EQ(ui::Application::rootViewController(), next);
    // Leaves the shared application without a root screen, and the window is then hidden.
    ui::Application::setRootViewController(nullptr);
    window->hide();
}

TEST(Application, ExitAndOpeningAnAddressGoThroughReplaceableHandlers)
{
    auto &fixture = ui::testing::Fixture::instance();
    // Returns here instead of ending the process, because the fixture's handler only records the
    // exit code.
    ui::Application::terminate(0);
    EXPECT_TRUE(ui::Application::openURL(QStringLiteral("http://127.0.0.1:8084/store")));
    EXPECT_EQ(fixture.exitRequests(), std::vector<int> {0});
    EXPECT_EQ(fixture.openedUrls(), QStringList {QStringLiteral("http://127.0.0.1:8084/store")});
}

// Every text is drawn in the platform's one family, unhinted, from the platform's own font set,
// which has a glyph for each character of the screens' texts.
TEST(Application, TextsUseThePlatformFamilyUnhintedFromItsOwnFontSet)
{
    EXPECT_TRUE(ui::fonts::ownSetInUse());
    const QFont font = ui::systemFont(15);
    // QFontInfo reports the font actually chosen, while QFont holds only the request. Comparing
    // through it reveals a silent substitution by another family.
    EXPECT_EQ(QFontInfo(font).family(), ui::fonts::systemFamily());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_EQ(QFontInfo(ui::boldSystemFont(15)).family(), ui::fonts::systemFamily());
    const QFontMetrics metrics(font);
    for (const QChar c : QStringLiteral("交通安全服务登录密码驾驶证车辆违法0123456789ABCxyz,.:;()"))
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
    // The whole set is the build's folders: nothing of the desktop's other fonts.
    FcFontSet *all = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    // Fontconfig owns this set, so it is not freed here. Fonts an application adds go into the
    // separate FcSetApplication set and do not count; a null set and an empty one both mean that
    // no system font is loaded.
    EXPECT_TRUE(all == nullptr || all->nfont == 0);
}

TEST(Application, NumbersAreReadAndWrittenInTheCLocale)
{
    // A null locale argument makes setlocale() report the current setting without changing it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // atof() and snprintf() follow LC_NUMERIC. In a locale with a decimal comma, "300.5" would be
    // read as 300 and 60.0 written as "60,0".
    EXPECT_DOUBLE_EQ(std::atof("300.5"), 300.5);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 60.0);
    EXPECT_STREQ(buffer, "60.0");
}

TEST(Paths, FoldersLieUnderTheHomeAreMadeOnFirstUseAndArePrivate)
{
    const QString home = ui::testing::Fixture::instance().home();
    EXPECT_EQ(ui::Paths::homeDirectory(), home);
    QDir(home).removeRecursively(); // a fresh home: made again on first use
    const QString documents = ui::Paths::documentsDirectory();
    const QString temporary = ui::Paths::temporaryDirectory();
    EXPECT_EQ(documents, home + QStringLiteral("/Documents"));
    EXPECT_EQ(temporary, home + QStringLiteral("/tmp"));
    for (const QString &folder : {home, documents, temporary}) {
        struct stat info
        { };
        // Stops on failure, because info would still hold zeros and the mode check would mean
        // nothing.
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        // The mask drops the file type bits from st_mode; 0700 leaves read, write and search to
        // the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

TEST(Paths, HomeFollowsTheEnvironmentWhenNotSet)
{
    QTemporaryDir other;
    // A null home removes the fixture's explicit setting, so that the environment variable takes
    // effect. The last line of the test must set it again for whatever runs next.
    ui::Paths::setHome(QString());
    qputenv("APP_HOME", other.path().toUtf8());
    EXPECT_EQ(ui::Paths::documentsDirectory(), other.path() + QStringLiteral("/Documents"));
    qunsetenv("APP_HOME");
    ui::Paths::setHome(ui::testing::Fixture::instance().home());
}

TEST(Uuid, IsThirtySixUpperCaseCharactersInGroupsAndFresh)
{
    // Groups of 8, 4, 4, 4 and 12 digits make 32, and four hyphens bring the length to 36. The
    // anchors reject anything before or after.
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    std::set<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString uuid = ui::makeUuidString();
        EXPECT_TRUE(form.match(uuid).hasMatch()) << uuid.toStdString();
        seen.insert(uuid);
    }
    // A set drops duplicates, so a size of 20 means that all 20 strings differ.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(Bundle, ResourceFolderAndBuildVersionCanBeOverridden)
{
    QTemporaryDir resources;
    // An empty file is enough, since only paths are compared and the content is not read.
    QFile database(resources.path() + QStringLiteral("/pvncode.db3"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    qputenv("APP_RESOURCES", resources.path().toUtf8());
    EXPECT_EQ(ui::Bundle::resourcePath(), resources.path());
    EXPECT_EQ(
        ui::Bundle::pathForResource(QStringLiteral("pvncode.db3")), resources.path() + QStringLiteral("/pvncode.db3"));
    // No such picture was created in the folder, so imagePath() must build the path whether or not
    // the file exists.
    EXPECT_EQ(
        ui::Bundle::imagePath(QStringLiteral("arrow.png")), resources.path() + QStringLiteral("/images/arrow.png"));
    qunsetenv("APP_RESOURCES");
    // The path changes back as soon as the variable is gone, so the override must not be cached.
    EXPECT_NE(ui::Bundle::resourcePath(), resources.path());

    const QString built = ui::Bundle::buildVersion();
    EXPECT_FALSE(built.isEmpty());
    ui::Bundle::setBuildVersion(QStringLiteral("1.10"));
    EXPECT_EQ(ui::Bundle::infoValue(QStringLiteral("CFBundleVersion")), QStringLiteral("1.10"));
    EXPECT_EQ(ui::Bundle::infoValue(QStringLiteral("CFBundleShortVersionString")), QString());
    // A null version removes the override, and the value saved in built must come back.
    ui::Bundle::setBuildVersion(QString());
    EXPECT_EQ(ui::Bundle::buildVersion(), built);
}

TEST(Device, SystemVersionIsASettingReadAsANumber)
{
    EXPECT_EQ(ui::Device::systemVersion(), QStringLiteral("7.0"));
    ui::Device::setSystemVersion(QStringLiteral("6.1"));
    EXPECT_FLOAT_EQ(ui::Device::systemVersionNumber(), 6.1f);
    EXPECT_LT(ui::Device::systemVersionNumber(), 7.0f);
    // Only the first two parts count: "7.1.2" reads as 7.1. The empty string set next reads as 0.
    ui::Device::setSystemVersion(QStringLiteral("7.1.2"));
    EXPECT_FLOAT_EQ(ui::Device::systemVersionNumber(), 7.1f);
    ui::Device::setSystemVersion(QString());
    EXPECT_FLOAT_EQ(ui::Device::systemVersionNumber(), 0.0f);
}

// Without a session bus there is no Secret Service: the desktop store reports that it has
// nothing and writes the secret nowhere.
TEST(CredentialStore, WithoutASecretServiceTheDesktopStoreStoresNothingAnywhere)
{
    // qgetenv() gives an empty array for an unset variable. The restore step below therefore
    // unsets the variable in that case instead of leaving it set but blank.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString home = ui::testing::Fixture::instance().home();
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(home) + "/no-bus");
    ui::KeychainCredentialStore store(3000);
    const std::string secret = "never-on-disk-7d1c";
    EXPECT_FALSE(store.setPassword("traffic-client-test", "nobody", secret));
    EXPECT_FALSE(store.lastError().empty());
    // The error text must not repeat the secret, since such texts tend to end up in logs.
    EXPECT_EQ(store.lastError().find(secret), std::string::npos);
    EXPECT_FALSE(store.password("traffic-client-test", "nobody").has_value());
    if (bus.isEmpty()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }
    for (const QString &root : {home, QDir::homePath() + QStringLiteral("/.config")}) {
        // QDir::Hidden is needed because dot files are otherwise left out of the walk. Files of
        // 1,000,000 bytes or more are not read.
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.size() < 1000000 && file.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(file.readAll().contains(secret.c_str())) << file.fileName().toStdString();
            }
        }
    }
}

} // namespace
