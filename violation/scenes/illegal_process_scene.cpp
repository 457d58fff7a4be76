// The violation processing: the violation's rows, the licence choice and archive number, and the
// processing and payment buttons.

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "violation/illegal_process_controller.h"
#include "violation/scenes/violation_scene_builders.h"
#include "violation/scenes/violation_scene_ids.h"

namespace violation::scenes {

namespace {

// A right-detail row whose detail the screen fills.
ui::TableViewCell *violationRow(const QString &caption, ui::TableViewCell *&outlet)
{
    // The helper hands back a RightDetailCell pointer, whereas the outlet is a plain cell pointer
    // taken by reference, so a local variable carries it across.
    RightDetailCell *cell = nullptr;
    app::scenes::form::detailCell(caption, cell, false);
    // Writes through the reference into the controller's member, which viewDidLoad later fills.
    outlet = cell;
    return cell;
}

// A row holding one full-width button, which goes into `outlet`.
ui::TableViewCell *buttonRow(const QString &title, ui::Button *&outlet, std::function<void(ui::Button *)> onTap)
{
    // The cell is only a holder for the button; the controller ignores a selection of its row, and
    // the tap goes through onTap.
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    outlet
        = app::scenes::form::actionButton(cell->contentView(), title, true, QRectF(15, 4, 290, 36), std::move(onTap));
    return cell;
}

void buildIllegalProcess(IllegalProcessController &c)
{
    using app::scenes::action;
    c.setTitle(QStringLiteral("违法处理"));
    auto *licence = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    // This prompt sits in the text label that a pick overwrites with the licence's name and
    // number, so it shows until a licence is chosen.
    licence->textLabel()->setText(QStringLiteral("请选择驾证"));
    licence->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    c.JSZH = licence;
    // The order is part of the behaviour: the controller opens the licence dialog for section 1,
    // row 0, so a section placed before it or a row above the licence would break the choice.
    // Building the rows also sets the outlets, which is why btnPay can't be touched before this
    // statement. The archive field gets the controller as well, since it is the field's delegate.
    c.tableView()->setStaticSections({
        {{violationRow(QStringLiteral("号牌号码"), c.HPHM), violationRow(QStringLiteral("违法时间"), c.WFSJ),
             violationRow(QStringLiteral("违法地点"), c.WFDZ), violationRow(QStringLiteral("违法行为"), c.WFXW),
             violationRow(QStringLiteral("处罚结果"), c.CFJG), violationRow(QStringLiteral("处理时间"), c.CLBJ)},
            QStringLiteral("违法信息"), QString()},
        {{licence,
             app::scenes::form::fieldCell(QStringLiteral("档案编号"), QStringLiteral("驾驶证档案编号"), c.DABH, &c)},
            QStringLiteral("处理人驾驶证"), QString()},
        {{buttonRow(QStringLiteral("处理违法"), c.btnProcess, action(c, &IllegalProcessController::submitProcess)),
             buttonRow(QStringLiteral("缴纳罚款"), c.btnPay, action(c, &IllegalProcessController::submitPay))},
            QString(), QString()},
    });
    // Paying waits for a successful processing.
    c.btnPay->setEnabled(false);
}

} // namespace

// The id used here is also the target of the violation list's processing segue, so the two have to
// stay the same.
void registerIllegalProcessScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<IllegalProcessController>(kIllegalProcess, buildIllegalProcess);
}

} // namespace violation::scenes
