/*
 * Builds the real-name verification screen as a static table: two identity fields, a photo source
 * switch with two photo slots, and a submit button. The builder stores the switch and the image
 * views in the controller, which is how the controller reaches them later. Submitting runs the
 * controller's doneAction. The scene goes into the second storyboard, and no segue is defined for
 * it here.
 */
#include <QColor>

#include <functional>

#include "app/check_real_name_controller.h"
#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"

namespace app::scenes {

namespace {

constexpr double kPhotoWidth = 135;
constexpr double kPhotoHeight = 90;

// A photo slot showing `designPicture` until a photo is chosen, with its caption below.
ui::ImageView *photoSlot(ui::View *content, double x, const QString &designPicture, const QString &caption)
{
    // Aspect fit shows the whole picture whatever its proportions; the background colour set below
    // fills the part of the slot that the picture leaves free.
    ui::ImageView *photo = addImage(content, QRectF(x, 12, kPhotoWidth, kPhotoHeight), designPicture);
    photo->setContentMode(ui::ContentMode::ScaleAspectFit);
    photo->setBackgroundColor(kScreenBackground);
    ui::Label *label = form::cardCaption(content, caption, x, 12 + kPhotoHeight, kPhotoWidth);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(ui::systemFont(13));
    label->setTextColor(kHintText);
    return photo;
}

void buildCheckRealName(Check_RealNameController &c)
{
    using namespace form;
    c.setTitle(QStringLiteral("实名认证"));

    // This row and the photo row are made by hand because each carries views that the ready-made
    // form rows do not offer.
    auto *sourceRow = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    sourceRow->textLabel()->setText(QStringLiteral("照片来源"));
    sourceRow->textLabel()->setFont(ui::systemFont(15));
    c.segCameraOrPhoto = new ui::SegmentedControl({QStringLiteral("拍照"), QStringLiteral("相册")}, nullptr);
    c.segCameraOrPhoto->setFrame(QRectF(150, 8, 155, 28));
    // Index 1 is the second segment, the album, so the screen opens with the album selected rather
    // than the camera.
    c.segCameraOrPhoto->setSelectedSegmentIndex(1);
    sourceRow->contentView()->addSubview(c.segCameraOrPhoto);

    auto *photoRow = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    // 12 above the photo, 90 for the photo and 44 for the caption make 146; the caption would not
    // fit a row of ordinary height.
    photoRow->setPreferredHeight(12 + kPhotoHeight + 44);
    c.frontImage = photoSlot(
        photoRow->contentView(), 17, QStringLiteral("card_front.png"), QStringLiteral("证件正面（点击选择）"));
    // The front slot ends at 17 + 135 = 152, so 168 leaves a gap of 16, and this slot ends at 303,
    // 17 short of a 320 wide screen.
    c.backImage = photoSlot(
        photoRow->contentView(), 168, QStringLiteral("card_back.png"), QStringLiteral("证件背面（点击选择）"));

    c.tableView()->setStaticSections({
        {{fieldCell(QStringLiteral("姓名"), QStringLiteral("与证件一致的姓名"), c.XM, &c),
             fieldCell(QStringLiteral("身份证号"), QStringLiteral("18位身份证明号码"), c.SFZMHM, &c)},
            QStringLiteral("证件信息"), QString()},
        {{sourceRow, photoRow}, QStringLiteral("证件照片"), QStringLiteral("照片仅用于实名审核")},
        {{buttonCell(QStringLiteral("提交审核"), true, action(c, &Check_RealNameController::doneAction))}, QString(),
            QString()},
    });
}

} // namespace

void registerCheckRealNameScene()
{
    ui::Storyboard::named(kStoryboard2).registerScene<Check_RealNameController>(kCheckRealName, buildCheckRealName);
}

} // namespace app::scenes
