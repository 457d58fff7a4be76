// The reissue of number plates, vehicle licence or inspection mark: the reason and item, the
// owner's contact data (read-only), the SMS code and the submit button.

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/text_view.h"
#include "vehicle/reissue_number_plate_controller.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

namespace vehicle::scenes {

namespace {

using app::scenes::action;
namespace form = app::scenes::form;

// A right-detail row into `outlet`.
ui::TableViewCell *detailRow(const QString &caption, ui::TableViewCell *&outlet, bool tappable)
{
    RightDetailCell *cell = nullptr;
    form::detailCell(caption, cell, tappable);
    outlet = cell;
    return cell;
}

// A read-only text field row: the contact data are shown, never sent.
ui::TableViewCell *shownFieldRow(ReissueNumberPlateController &c, const QString &caption, ui::TextField *&outlet)
{
    ui::TableViewCell *cell = form::fieldCell(caption, QString(), outlet, &c);
    outlet->setEnabled(false);
    outlet->setTextColor(Qt::black);
    return cell;
}

// A taller row with a caption and the read-only mailing address text.
ui::TableViewCell *addressRow(const QString &caption, ui::TextView *&outlet)
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    cell->setPreferredHeight(66);
    app::scenes::addLabel(cell->contentView(), QRectF(15, 0, 80, 44), caption, 15, Qt::black, Qt::AlignLeft);
    outlet = new ui::TextView();
    outlet->setFrame(QRectF(104, 9, 201, 52));
    outlet->setFont(ui::systemFont(15));
    outlet->setEditable(false);
    cell->contentView()->addSubview(outlet);
    return cell;
}

void buildReissueNumberPlate(ReissueNumberPlateController &c)
{
    auto *codeRow = form::fieldCell(QStringLiteral("验证码"), QStringLiteral("短信验证码"), c.YZM, &c, false, 110);
    form::trailingButton(
        codeRow, QStringLiteral("获取验证码"), 90, action(c, &ReissueNumberPlateController::getVertifyCode));
    c.tableView()->setStaticSections({
        {{detailRow(QStringLiteral("补证原因"), c.BZYY, true), detailRow(QStringLiteral("补领项目"), c.XYBH, false)},
            QStringLiteral("补领信息"), QString()},
        {{shownFieldRow(c, QStringLiteral("联系人"), c.LXR), shownFieldRow(c, QStringLiteral("联系电话"), c.LXDH),
             addressRow(QStringLiteral("邮寄地址"), c.YJDZ)},
            QStringLiteral("联系信息"), QString()},
        {{codeRow}, QStringLiteral("短信验证"), QStringLiteral("验证码发送至本账户的手机号码")},
        {{form::buttonCell(QStringLiteral("提交申请"), true, action(c, &ReissueNumberPlateController::submitAction))},
            QString(), QString()},
    });
}

} // namespace

void registerReissueNumberPlateScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<ReissueNumberPlateController>(kReissueNumberPlate, buildReissueNumberPlate);
}

} // namespace vehicle::scenes
