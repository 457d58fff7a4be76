#include <gtest/gtest.h>

#include <QLabel>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/overlays/notice.h"
#include "platform/runtime/application.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/views/button.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace {

using ui::Notice;

// A screen-sized view on the shown application window.
std::unique_ptr<ui::View> makeScreen()
{
    ui::View *window = ui::Application::window();
    ui::testing::showAndActivate(window);
    auto screen = std::make_unique<ui::View>(QRectF(0, 64, 320, 456), window);
    screen->raise();
    return screen;
}

TEST(Notice, BriefNoticesAreReadableAndGoAwayAfterTheirNominalTime)
{
    auto screen = makeScreen();
    Notice::showMessage(screen.get(), QStringLiteral("密码修改成功"));
    Notice::showMessage(nullptr, QStringLiteral("无处显示")); // no view: nothing shown or recorded
    Notice::showMessage(screen.get(), QString());             // no text: likewise
    EXPECT_EQ(Notice::visibleMessages(), std::vector<QString> {QStringLiteral("密码修改成功")});
    EXPECT_EQ(ui::testing::notices(), std::vector<QString> {QStringLiteral("密码修改成功")});
    EXPECT_EQ(Notice::lastMessage(), QStringLiteral("密码修改成功"));
    ASSERT_EQ(Notice::history().size(), 1u);
    EXPECT_EQ(Notice::history()[0].view, screen.get());

    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("notice")), std::vector<double> {Notice::kBriefDuration});
    EXPECT_TRUE(ui::testing::waitUntil([] { return Notice::visibleMessages().empty(); }));
    // Gone from the screen, kept in the history.
    EXPECT_EQ(Notice::messages(), std::vector<QString> {QStringLiteral("密码修改成功")});
}

TEST(Notice, ANewNoticeReplacesOnlyTheOneOverTheSameView)
{
    auto screen = makeScreen();
    auto other = makeScreen();
    Notice::showMessage(screen.get(), QStringLiteral("请输入手机号"));
    Notice::showMessage(other.get(), QStringLiteral("请输入验证码"));
    Notice::showMessage(screen.get(), QStringLiteral("手机号格式不正确"));
    EXPECT_EQ(Notice::visibleMessages(),
        (std::vector<QString> {QStringLiteral("请输入验证码"), QStringLiteral("手机号格式不正确")}));
    EXPECT_EQ(Notice::messages(),
        (std::vector<QString> {
            QStringLiteral("请输入手机号"), QStringLiteral("请输入验证码"), QStringLiteral("手机号格式不正确")}));
    EXPECT_EQ(Notice::history()[1].view, other.get());
    // A notice is an overlay over the screen, not one of its subviews.
    EXPECT_TRUE(screen->subviews().empty());
    EXPECT_TRUE(ui::testing::waitUntil([] { return Notice::visibleMessages().empty(); }));
}

TEST(Notice, AViewDestroyedWhileItsNoticeIsUpLeavesTheHistoryReadable)
{
    auto screen = makeScreen();
    Notice::showMessage(screen.get(), QStringLiteral("提交成功"));
    screen.reset();
    EXPECT_TRUE(Notice::visibleMessages().empty());
    ui::testing::waitNominal(Notice::kBriefDuration * 1.5); // the expiry finds nothing to remove
    ASSERT_EQ(Notice::history().size(), 1u);
    EXPECT_TRUE(Notice::history()[0].view.isNull());
    EXPECT_EQ(Notice::history()[0].text, QStringLiteral("提交成功"));
}

TEST(Notice, ABriefNoticeTakesNoTouches)
{
    auto screen = makeScreen();
    auto *button = new ui::Button(screen.get());
    button->setFrame(QRectF(0, 0, 320, 456));
    int taps = 0;
    button->addTapHandler([&taps](ui::Button *) { ++taps; });
    Notice::showMessage(screen.get(), QStringLiteral("已发送"));
    ASSERT_EQ(Notice::visibleMessages().size(), 1u);
    // Presses across the lower half of the screen, where the notice is drawn, delivered to the
    // window as a user's are, so Qt picks the widget under each point.
    QWindow *window = ui::Application::window()->windowHandle();
    for (int y = 228; y <= 448; y += 20) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, screen->mapTo(screen->window(), QPoint(160, y)));
    }
    EXPECT_EQ(taps, 12);
}

// The brief notice showing `text` over `view`, in the coordinates of `view`.
QRect noticeOver(ui::View *view, const QString &text)
{
    for (QLabel *label : view->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == text) {
            return QRect(label->mapTo(view, QPoint(0, 0)), label->size());
        }
    }
    return {};
}

TEST(Notice, ABriefNoticeLeavesTheControlsAndOtherNoticesFree)
{
    auto screen = makeScreen();
    // A button where the notice would go first (low in the middle), one text field just above it.
    auto *button = new ui::Button(screen.get());
    button->setFrame(QRectF(15, 320, 290, 44));
    auto *field = new ui::TextField(screen.get());
    field->setFrame(QRectF(15, 276, 290, 44));
    Notice::showMessage(screen.get(), QStringLiteral("处理成功"));
    const QRect first = noticeOver(screen.get(), QStringLiteral("处理成功"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.intersects(button->geometry()));
    EXPECT_FALSE(first.intersects(field->geometry()));
    EXPECT_TRUE(screen->rect().contains(first));
    // A notice over a view inside the screen keeps clear of the one already shown.
    auto *inner = new ui::View(QRectF(0, 0, 320, 456), screen.get());
    Notice::showMessage(inner, QStringLiteral("网络异常错误"));
    const QRect second = noticeOver(inner, QStringLiteral("网络异常错误"));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_FALSE(second.intersects(first));
}

TEST(Notice, ANoticeShownBeforeItsScreenIsLaidOutFollowsTheScreensSize)
{
    ui::View *window = ui::Application::window();
    ui::testing::showAndActivate(window);
    auto screen = std::make_unique<ui::View>(QRectF(0, 64, 0, 0), window);
    Notice::showMessage(screen.get(), QStringLiteral("网络异常错误"));
    screen->setFrame(QRectF(0, 64, 320, 456));
    const QRect placed = noticeOver(screen.get(), QStringLiteral("网络异常错误"));
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_TRUE(screen->rect().contains(placed));
    EXPECT_NEAR(placed.center().x(), 160, 1);
    EXPECT_GT(placed.top(), 456 / 2);
}

TEST(Notice, OneCentredActivityNoticePerViewUntilHidden)
{
    auto screen = makeScreen();
    auto other = makeScreen();
    EXPECT_FALSE(Notice::activityShown(screen.get()));
    Notice::showActivity(screen.get());
    Notice::showActivity(screen.get()); // two overlapping actions share one
    Notice::showActivity(other.get());
    EXPECT_TRUE(Notice::activityShown(screen.get()));
    const QList<QWidget *> overlays = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(overlays.size(), 1);
    EXPECT_EQ(QRectF(overlays[0]->geometry()).center(), QRectF(screen->rect()).center());
    EXPECT_TRUE(overlays[0]->isVisible());

    Notice::hideActivity(screen.get()); // the first completion hides it
    EXPECT_FALSE(Notice::activityShown(screen.get()));
    EXPECT_TRUE(Notice::activityShown(other.get()));
    Notice::hideActivity(screen.get()); // nothing left to hide: nothing happens
    ui::testing::pump();
    EXPECT_TRUE(screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());

    Notice::showActivity(nullptr);
    Notice::hideActivity(nullptr);
    EXPECT_FALSE(Notice::activityShown(nullptr));
}

} // namespace
