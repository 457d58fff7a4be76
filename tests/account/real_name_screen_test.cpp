// The real-name verification end to end: each refused input, the photo picker, and a submission
// that marks the account as submitted.

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <json/value.h>

#include "account_fixture.h"
#include "app/check_real_name_controller.h"
#include "app/kit/right_detail_cell.h"
#include "app/personal_info_view_controller.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/media/image.h"
#include "platform/media/image_picker_controller.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_field.h"
#include "service/json_read.h"
#include "service/net_sys_user_veh.h"

namespace account_test {
namespace {

// A picture of a document side: a coloured card, wider than high.
QImage cardPicture(const QColor &colour)
{
    // The wide 400 x 250 shape lets a test see the crop that editing makes. The centre square of
    // 250 starts at x = (400 - 250) / 2 = 75, so its pixel (125, 125) is pixel (200, 125) here,
    // well inside the coloured card.
    QImage image(400, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(20, 20, 360, 210), colour);
    return image;
}

// The picture a Base64 JPEG text decodes to (null when it is not one).
QImage decodeJpeg(const std::string &base64)
{
    // fromBase64 skips characters outside its alphabet by default, so a text broken by newlines
    // would still decode. The submission test therefore looks for '\n' in the text itself.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(base64));
    // JPEG data starts with the bytes FF D8. A picture sent in another format gives a null image
    // here, which the callers assert against.
    if (!bytes.startsWith("\xFF\xD8"))
        return QImage();
    return QImage::fromData(bytes, "JPG");
}

// Opens the verification form the way a user reaches it: logged in as demo02, from the personal
// information screen, by tapping row (2, 1). Tests fill the form through the screen's fields and
// choosePhoto(), send it with submit(), then read the notices, the recorded RES_T041 calls and the
// stored user state. `info` stays held so that a test can tell whether the same screen instance
// comes back.
class RealNameTest : public AccountScreenTest
{
protected:
    void SetUp() override
    {
        AccountScreenTest::SetUp();
        logIn("demo02", "demo456");
        showRootScene(app::scenes::kPersonalInfo);
        info = top<PersonalInfoViewController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `info` and
        // `screen` without checking them again.
        ASSERT_TRUE(info);
        ASSERT_TRUE(ui::testing::tapRow(info->tableView(), ui::IndexPath {2, 1}));
        screen = top<Check_RealNameController>();
        ASSERT_TRUE(screen);
    }

    // Clicks the photo where the window shows it, as the window system delivers a click, and
    // answers the picker with `picture` (or cancels it when null).
    void choosePhoto(ui::ImageView *photo, const QImage &picture)
    {
        // The click goes to the native window at a position in window coordinates, so Qt finds the
        // widget under it. A photo covered by another widget would not receive it. The handle is
        // null until the native window exists, hence the check first.
        QWidget *window = photo->window();
        ASSERT_NE(window->windowHandle(), nullptr);
        QTest::mouseClick(
            window->windowHandle(), Qt::LeftButton, Qt::NoModifier, photo->mapTo(window, photo->rect().center()));
        // The ASSERT macros in this helper leave only the helper, not the calling test, so tests
        // that depend on the photo check its tag afterwards.
        ASSERT_TRUE(ui::testing::waitUntil([] { return ui::testing::presentedImagePicker() != nullptr; }));
        auto picker = ui::testing::presentedImagePicker();
        EXPECT_TRUE(picker->allowsEditing());
        lastSource = picker->sourceType();
        if (picture.isNull()) {
            ASSERT_TRUE(ui::testing::cancelImagePicker());
        } else {
            ASSERT_TRUE(ui::testing::finishImagePicker(ui::Image(picture)));
        }
        // Waits for the picker to go away, so that the next click on a photo does not meet a
        // picker that is still presented.
        ui::testing::waitUntil([] { return ui::testing::presentedImagePicker() == nullptr; });
    }

    void submit()
    {
        tapButton(screen->view(), QStringLiteral("提交审核"));
        // A press refused by the input checks starts no submission and the wait ends at once. A
        // sent one holds it until the reply has been handled.
        ui::testing::waitUntil([&] { return !screen->isSubmitting(); }, 10000);
        settle();
    }

    std::shared_ptr<PersonalInfoViewController> info;
    std::shared_ptr<Check_RealNameController> screen;
    // Starts as a source that no test expects, so a picker that never opened cannot pass for
    // PhotoLibrary or Camera.
    ui::ImagePickerSourceType lastSource = ui::ImagePickerSourceType::SavedPhotosAlbum;
};

TEST_F(RealNameTest, EachMissingOrWrongInputShowsItsNoticeAndSendsNothing)
{
    struct Case
    {
        QString name;
        QString identity;
        bool front;
        bool back;
        QString notice;
    };
    const QString id = QStringLiteral("990202198505051236");
    // The rows fix the order of the photo checks too: with both photos missing, the front one is
    // named. The first wrong identity number differs from the accepted one only in its last
    // character, X for 6; the second has 16 characters instead of 18.
    const std::vector<Case> cases = {
        {QString(), id, true, true, QStringLiteral("请输入姓名")},
        {QStringLiteral("李四"), QString(), true, true, QStringLiteral("请输入身份证明号码")},
        {QStringLiteral("李四"), QStringLiteral("99020219850505123X"), true, true,
            QStringLiteral("身份证明号码不正确")},
        {QStringLiteral("李四"), QStringLiteral("9902021985050512"), true, true, QStringLiteral("身份证明号码不正确")},
        {QStringLiteral("李四"), id, false, false, QStringLiteral("请选择证件正面照片")},
        {QStringLiteral("李四"), id, true, false, QStringLiteral("请选择证件背面照片")},
    };
    for (const Case &c : cases) {
        screen->XM->setText(c.name);
        screen->SFZMHM->setText(c.identity);
        // The tag is what marks a photo as chosen, 1 for chosen and 0 for not, so setting it
        // stands in for the picker here.
        screen->frontImage->setTag(c.front ? 1 : 0);
        screen->backImage->setTag(c.back ? 1 : 0);
        submit();
        EXPECT_EQ(lastNotice(), c.notice) << c.notice.toStdString();
    }
    EXPECT_TRUE(callsOf("RES_T041").empty());
}

TEST_F(RealNameTest, CancellingThePickerLeavesThePhotoAsItWas)
{
    // The image's name identifies the picture the form starts with; an unchanged name after
    // cancelling shows that it was not replaced.
    const QString design = screen->frontImage->image().name();
    screenshot(QStringLiteral("real_name_empty"));
    choosePhoto(screen->frontImage, QImage());
    EXPECT_EQ(screen->frontImage->tag(), 0);
    EXPECT_EQ(screen->frontImage->image().name(), design);
    EXPECT_EQ(lastSource, ui::ImagePickerSourceType::PhotoLibrary);

    // The first picker opened from the photo library without any choice of segment; segment 0
    // switches the next one to the camera.
    screen->segCameraOrPhoto->userSelectSegment(0);
    choosePhoto(screen->backImage, cardPicture(Qt::darkGreen));
    EXPECT_EQ(lastSource, ui::ImagePickerSourceType::Camera);
    EXPECT_EQ(screen->backImage->tag(), 1);
    EXPECT_EQ(screen->frontImage->tag(), 0);
}

TEST_F(RealNameTest, SubmissionSendsBothPhotosAndMarksTheAccountSubmitted)
{
    screen->XM->setText(QStringLiteral("李四"));
    screen->SFZMHM->setText(QStringLiteral("990202198505051236"));
    choosePhoto(screen->frontImage, cardPicture(QColor(30, 90, 200)));
    choosePhoto(screen->backImage, cardPicture(QColor(200, 60, 30)));
    ASSERT_EQ(screen->frontImage->tag(), 1);
    ASSERT_EQ(screen->backImage->tag(), 1);
    screenshot(QStringLiteral("real_name_filled"));
    submit();

    EXPECT_EQ(alertMessage(), QStringLiteral("提交成功"));
    // SMBJ changes to "0" in the stored user after an accepted submission. The refusal tests below
    // expect it to remain "-1".
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().SMBJ, "0");
    const auto sent = callsOf("RES_T041");
    ASSERT_EQ(sent.size(), 1u);
    Json::Value doc;
    ASSERT_TRUE(service::jsonread::parseJson(sent[0].document, doc));
    EXPECT_EQ(doc["XM"].asString(), "李四");
    EXPECT_EQ(doc["YHDH"].asString(), "demo02");
    EXPECT_EQ(doc["FZJG"].asString(), "岵B");
    const QImage front = decodeJpeg(doc["ZP1BASE64"].asString());
    const QImage back = decodeJpeg(doc["ZP2BASE64"].asString());
    ASSERT_FALSE(front.isNull());
    ASSERT_FALSE(back.isNull());
    // The edited pictures: the centre squares, front first.
    EXPECT_EQ(front.size(), QSize(250, 250));
    // JPEG is lossy, so the colours are compared by their stronger channel rather than exactly.
    // The front card is (30, 90, 200) and the back (200, 60, 30), so swapped photos would fail
    // both checks.
    EXPECT_GT(qBlue(front.pixel(125, 125)), qRed(front.pixel(125, 125)));
    EXPECT_GT(qRed(back.pixel(125, 125)), qBlue(back.pixel(125, 125)));
    EXPECT_EQ(doc["ZP1BASE64"].asString().find('\n'), std::string::npos);

    EXPECT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == info; }));
    EXPECT_EQ(info->realname->detailTextLabel()->text(), QStringLiteral("已提交未审核"));
    dismissMessages();
    // Once submitted, the row that opened the form in SetUp no longer does: the information screen
    // stays on top.
    ASSERT_TRUE(ui::testing::tapRow(info->tableView(), ui::IndexPath {2, 1}));
    EXPECT_EQ(top<PersonalInfoViewController>(), info);
}

TEST_F(RealNameTest, RefusedSubmissionKeepsTheFormAndTheState)
{
    // The name differs from the 李四 of the accepted submission while the identity number is the
    // same, and the service answers with the mismatch.
    screen->XM->setText(QStringLiteral("李五"));
    screen->SFZMHM->setText(QStringLiteral("990202198505051236"));
    choosePhoto(screen->frontImage, cardPicture(Qt::blue));
    choosePhoto(screen->backImage, cardPicture(Qt::red));
    submit();
    EXPECT_EQ(alertMessage(), QStringLiteral("姓名或身份证明号码与注册信息不一致"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().SMBJ, "-1");
    EXPECT_EQ(top<Check_RealNameController>(), screen);
    EXPECT_EQ(screen->XM->text(), QStringLiteral("李五"));
    EXPECT_EQ(screen->frontImage->tag(), 1);
}

TEST_F(RealNameTest, ASecondPressWhileTheSubmissionRunsSendsNothingAndAReasonlessRefusalIsNamed)
{
    screen->XM->setText(QStringLiteral("李四"));
    screen->SFZMHM->setText(QStringLiteral("990202198505051236"));
    choosePhoto(screen->frontImage, cardPicture(Qt::blue));
    choosePhoto(screen->backImage, cardPicture(Qt::red));
    // A refusal code with an empty message leaves the screen no reason to show, so the network
    // error text has to take its place.
    fake().scriptReply("RES_T041", R"({"Code":"1","Message":""})");
    // Both presses come before the event loop runs again: the first submission is still running.
    tapButton(screen->view(), QStringLiteral("提交审核"));
    // One recorded call below proves that this press was ignored, since an accepted one would have
    // sent a second RES_T041.
    tapButton(screen->view(), QStringLiteral("提交审核"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen->isSubmitting(); }, 10000));
    settle();
    EXPECT_EQ(callsOf("RES_T041").size(), 1u);
    EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().SMBJ, "-1");
    EXPECT_EQ(top<Check_RealNameController>(), screen);
}

} // namespace
} // namespace account_test
