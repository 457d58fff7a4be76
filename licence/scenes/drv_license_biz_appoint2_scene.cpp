// The licence appointment booking: the place and date rows, each opening its pick dialog, and the
// submit button.

#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/drv_license_biz_appoint_controller2.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"

namespace licence::scenes {

namespace {

// A row "caption | picked value >" whose value is a field that takes no typing (it goes into
// `outlet`); selecting the row is its control.
ui::TableViewCell *pickRow(const QString &caption, const QString &placeholder, ui::TextField *&outlet)
{
    // A slot's date and name ("2030-03-12上午(09:00-12:00)") fit the field beside the caption.
    constexpr double kCaptionWidth = 60;
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(ui::systemFont(15));
    outlet
        = app::scenes::form::cardField(cell->contentView(), QRectF(15 + kCaptionWidth, 7, 217, 30), placeholder, false);
    outlet->setFont(ui::systemFont(13));
    outlet->setUserInteractionEnabled(false);
    return cell;
}

void buildBizAppoint2(DrvLicenseBizAppointController2 &c)
{
    using app::scenes::action;
    c.setTitle(QStringLiteral("业务预约"));
    c.tableView()->setStaticSections({
        {{pickRow(QStringLiteral("办理地点"), QStringLiteral("请选择办理地点"), c.YWBLDD),
             pickRow(QStringLiteral("预约日期"), QStringLiteral("请选择预约场次"), c.YYRQ)},
            QString(), QString()},
        {{app::scenes::form::buttonCell(
             QStringLiteral("提交预约"), true, action(c, &DrvLicenseBizAppointController2::submit))},
            QString(), QString()},
    });
}

} // namespace

void registerBizAppoint2Scene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<DrvLicenseBizAppointController2>(kBizAppoint2, buildBizAppoint2);
}

} // namespace licence::scenes
