// The violation list: a paging table of violation cards, with its two segues.

#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/segue.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/label.h"
#include "violation/illegal_info_cell.h"
#include "violation/illegal_info_controller.h"
#include "violation/scenes/violation_scene_builders.h"
#include "violation/scenes/violation_scene_ids.h"

namespace violation::scenes {

namespace {

// The lowest labels of a card start at 122 and are 20 high, so they end at 142 and leave 8 below.
// Moving a line down means raising this too.
constexpr double kRowHeight = 150.0;

// One caption and its value label in a violation card; the value label is the outlet.
ui::Label *captionedValue(ui::View *content, double y, const QString &caption)
{
    // The caption spans 15 to 85 and the value starts right there, ending at 305.
    app::scenes::addLabel(content, QRectF(15, y, 70, 20), caption, 13, app::scenes::kHintText, Qt::AlignLeft);
    return app::scenes::addLabel(content, QRectF(85, y, 220, 20), QString(), 14, Qt::black, Qt::AlignLeft);
}

// Values start empty; the labels are kept as outlets of the cell so that a row can be filled later
// without searching its views.
ui::TableViewCell *makeIllegalInfoCell()
{
    auto *cell = new IllegalInfo_Cell();
    ui::View *content = cell->contentView();
    cell->HPHM = captionedValue(content, 6, QStringLiteral("号牌号码"));
    cell->JSZH = captionedValue(content, 26, QStringLiteral("驾驶证号"));
    cell->WFSJ = captionedValue(content, 46, QStringLiteral("违法时间"));
    cell->WFDZ = captionedValue(content, 66, QStringLiteral("违法地点"));
    cell->WFXW = captionedValue(content, 86, QStringLiteral("违法行为"));
    // The offence may wrap to a second line; the next line starts at 122 instead of 106 to leave
    // room for it.
    cell->WFXW->setNumberOfLines(2);
    cell->FKJE = captionedValue(content, 122, QStringLiteral("记分罚款"));
    // The default width of 220 would run beneath the payment state. Cut to 110, the fine ends at
    // 195, exactly where the state label begins, and that label ends at 305 like the values above.
    cell->FKJE->setFrame(QRectF(85, 122, 110, 20));
    cell->JKBJ = app::scenes::addLabel(
        content, QRectF(195, 122, 110, 20), QString(), 14, app::scenes::kBrandBlue, Qt::AlignRight, true);
    cell->setAccessoryType(ui::TableViewCellAccessory::None);
    return cell;
}

void buildIllegalInfo(IllegalInfoController &screen)
{
    ui::TableView *table = screen.tableView();
    table->setRowHeight(kRowHeight);
    // The prototype is registered under the cell class's own identifier, so a row has to be
    // requested by that same constant.
    table->registerPrototype(IllegalInfo_Cell::kReuseIdentifier, makeIllegalInfoCell);
}

} // namespace

void registerIllegalInfoScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<IllegalInfoController>(app::scenes::kViolationList, buildIllegalInfo);
    // Both segues leave from the id registered just above. Their targets are looked up by id as
    // well: kPayment is the one PaymentController::create uses, and kIllegalProcess is registered
    // by registerIllegalProcessScene.
    board.defineSegue(app::scenes::kViolationList, kIllegalInfoToPayment, ui::SegueKind::Push, kPayment);
    board.defineSegue(app::scenes::kViolationList, kIllegalInfoToProcess, ui::SegueKind::Push, kIllegalProcess);
}

} // namespace violation::scenes
