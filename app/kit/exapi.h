#pragma once
// The utility class every screen shares, and the background-call routine.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace ui {
class TableView;
class View;
} // namespace ui

// Holds no state and is never instantiated: every operation belongs to the class.
class EXAPI
{
public:
    EXAPI() = delete;

    // Tags of the two kinds of activity indicator.
    static constexpr int kActivity1Tag = 4609;
    static constexpr int kActivity2Tag = 4610;

    // Full path of the code-table database "pvncode.db3" among the application's resources, or
    // nothing when the resource is missing.
    static std::optional<QString> getDataBaseFile();

    // Shows the message box: title "提示", the message, the one button "确定", no delegate. Does
    // not wait for the user. Main thread only.
    static void MessageBox(const QString &message);

    // Input checks; each answers no for a missing (null) text and for invalid UTF-16.
    // E-mail address: word characters, optionally "." and more word characters, "@", and two or
    // more dot-separated labels of word characters (ASCII letters, digits and "_").
    static bool Check_eMail(const QString &text);
    // User name: 3 to 15 characters of ASCII letters, digits, "_" and CJK ideographs
    // U+4E00..U+9FA5, neither starting nor ending with "_".
    static bool Check_YHDH(const QString &text);
    // Identity number: exactly 18 ASCII digits shaped as region, year, month, day, sequence.
    static bool Check_SFZHM(const QString &text);
    // Archive number of a driving licence: 8 or more ASCII digits.
    static bool Check_DABH(const QString &text);

    // Shows the first kind of activity indicator over `view`: an alert with the title and a large
    // white spinner centred 40 points above its bottom edge, tagged 4609 and added as a subview of
    // `view`. Main thread only.
    static void setUpActivity1WithTitle(ui::View *view, const QString &title);
    // Dismisses and removes the view tagged 4609 under `view`; nothing when there is none.
    static void StopActivity1(ui::View *view);
    // Adds a white spinner of 100 x 100 points centred in `view`, tagged 4610, unless `view`
    // already holds a view with that tag. Main thread only.
    static void setUpActivity2(ui::View *view);
    // Stops and removes the view tagged 4610 under `view`; nothing when there is none.
    static void StopActivity2(ui::View *view);

    // The date of a text in the service's format "yyyy-MM-dd HH:mm:ss", in the current time zone;
    // nothing when the text does not fit the format (an empty text too). Any thread.
    static std::optional<QDateTime> DateFromString(const QString &text);

    // Estimated overdue fine of a fine of `amount` processed at CLSJ and paid at JKRQ (now when
    // JKRQ is missing or unreadable): 0 up to 15 whole days, then 0.3 x amount per further day,
    // at most 100.0. An unreadable CLSJ gives 0. Any thread.
    static double CalcOverduePayment(double amount, const QString &CLSJ, const QString &JKRQ);

    // Selects (or deselects) every row of `section` without animation and without scrolling.
    static void selectSection(ui::TableView *table, int section);
    static void cancelSelectSection(ui::TableView *table, int section);

    // The application bundle's build version text. Any thread.
    static QString getAppVersion();

    // The device identifier of the SOAP headers (kept in "uuid.txt" of the documents directory).
    static QString uuid();
};

// Runs `work` on the global concurrent queue and then `completion` on the main queue; returns at
// once. The completion runs on the main thread after the work has returned, and never before the
// caller has returned to the event loop. Both functions are required.
void runAsyncThenMain(std::function<void()> work, std::function<void()> completion);

// The device's system version read as a number ("7.1" gives 7.1), independent of the locale.
float iOSVersion();
