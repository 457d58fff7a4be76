// The operations of the utility class that show views, the background-call routine and the
// platform lookups.

#include "app/kit/exapi.h"

#include "platform/itemviews/table_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/device.h"
#include "platform/runtime/dispatch.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/view.h"

namespace {
// Distance in points from the alert's bottom edge up to the spinner's centre.
constexpr double kActivity1SpinnerLift = 40.0;
constexpr double kActivity2Size = 100.0;
} // namespace

void EXAPI::MessageBox(const QString &message)
{
    auto *alert = new ui::AlertView(QStringLiteral("提示"), message, nullptr, QStringLiteral("确定"), {});
    alert->show();
}

// There is no check for an alert already up, unlike in setUpActivity2, so each call needs its own
// StopActivity1.
void EXAPI::setUpActivity1WithTitle(ui::View *view, const QString &title)
{
    auto *alert = new ui::AlertView(title, QString(), nullptr, QString(), {});
    alert->show();
    auto *spinner = new ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::WhiteLarge);
    const QRectF bounds = alert->bounds();
    // Worked through for an alert of 270 by 120 points, the centre lies at (135, 80).
    spinner->setCenter(QPointF(bounds.width() * 0.5, bounds.height() - kActivity1SpinnerLift));
    alert->addSubview(spinner);
    spinner->startAnimating();
    // StopActivity1 gets no pointer to the alert and finds it by this tag among the subviews of
    // the view, so both the tag and the addSubview below are needed for it to be taken down again.
    alert->setTag(kActivity1Tag);
    view->addSubview(alert);
}

void EXAPI::StopActivity1(ui::View *view)
{
    ui::View *found = view->viewWithTag(kActivity1Tag);
    if (found == nullptr)
        return;
    // The lookup returns a plain view, so the cast decides whether there is an alert to dismiss;
    // whatever carries the tag is removed from its parent afterwards.
    if (auto *alert = dynamic_cast<ui::AlertView *>(found))
        alert->dismissWithClickedButtonIndex(0, false);
    found->removeFromSuperview();
}

void EXAPI::setUpActivity2(ui::View *view)
{
    // Repeated calls keep a single spinner, so one StopActivity2 clears it however often this ran.
    if (view->viewWithTag(kActivity2Tag) != nullptr)
        return;
    auto *spinner = new ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::White);
    const QRectF bounds = view->bounds();
    // Halving both sizes centres the square: in a view of 320 by 480 it starts at (110, 190).
    spinner->setFrame(QRectF(bounds.width() / 2 - kActivity2Size / 2, bounds.height() / 2 - kActivity2Size / 2,
        kActivity2Size, kActivity2Size));
    view->addSubview(spinner);
    spinner->setTag(kActivity2Tag);
    spinner->startAnimating();
}

void EXAPI::StopActivity2(ui::View *view)
{
    ui::View *found = view->viewWithTag(kActivity2Tag);
    if (found == nullptr)
        return;
    if (auto *spinner = dynamic_cast<ui::ActivityIndicatorView *>(found))
        spinner->stopAnimating();
    found->removeFromSuperview();
}

void EXAPI::selectSection(ui::TableView *table, int section)
{
    // The rows are found by geometry, as those that meet the section's rectangle, so the table's
    // layout must be up to date with its data.
    for (const ui::IndexPath &indexPath : table->indexPathsForRowsInRect(table->rectForSection(section)))
        table->selectRowAtIndexPath(indexPath, false, ui::TableViewScrollPosition::None);
}

void EXAPI::cancelSelectSection(ui::TableView *table, int section)
{
    for (const ui::IndexPath &indexPath : table->indexPathsForRowsInRect(table->rectForSection(section)))
        table->deselectRowAtIndexPath(indexPath, false);
}

void runAsyncThenMain(std::function<void()> work, std::function<void()> completion)
{
    // The completion travels inside the work's closure and is posted only once the work has
    // returned, which gives the order. The lambda is mutable because moving the captured
    // completion out changes it.
    ui::dispatch::asyncGlobal([work = std::move(work), completion = std::move(completion)]() mutable {
        work();
        ui::dispatch::asyncMain(std::move(completion));
    });
}

std::optional<QString> EXAPI::getDataBaseFile()
{
    return ui::Bundle::pathForResource(QStringLiteral("pvncode.db3"));
}

QString EXAPI::getAppVersion()
{
    return ui::Bundle::buildVersion();
}

float iOSVersion()
{
    return ui::Device::systemVersionNumber();
}
