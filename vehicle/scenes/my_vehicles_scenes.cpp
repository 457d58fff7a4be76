// My vehicles, the binding of a vehicle and the vehicle record, with the segues between them and
// on to the violation list.

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/text.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/settings.h"
#include "vehicle/add_vehicle_controller.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_info_cell.h"
#include "vehicle/wdcl_controller.h"

namespace vehicle::scenes {

namespace {

using app::scenes::addLabel;
using app::scenes::kHintText;

// Fits the two label lines of makeVehicleInfoCell: the lower one ends at 34 + 22 = 56, which
// leaves the same 8 points below it as there are above the first.
constexpr double kVehicleRowHeight = 64;

// Builds one empty row of the list. The labels that receive data are kept in the cell's members
// and start with no text, while the issuing-authority caption is fixed and so is not kept. Frames
// are absolute, and both right-aligned labels end at x = 290 (165 + 125 and 120 + 170), so
// widening one means moving its left edge too.
ui::TableViewCell *makeVehicleInfoCell()
{
    auto *cell = new VehicleInfo_Cell();
    ui::View *content = cell->contentView();
    cell->HPHM = addLabel(content, QRectF(15, 8, 150, 24), QString(), 17, Qt::black, Qt::AlignLeft, true);
    cell->C_HPZL = addLabel(content, QRectF(165, 8, 125, 24), QString(), 14, Qt::black, Qt::AlignRight);
    addLabel(content, QRectF(15, 34, 56, 22), QStringLiteral("发证机关"), 13, kHintText, Qt::AlignLeft);
    cell->FZJG = addLabel(content, QRectF(73, 34, 45, 22), QString(), 14, Qt::black, Qt::AlignLeft);
    cell->GXSJ = addLabel(content, QRectF(120, 34, 170, 22), QString(), 13, kHintText, Qt::AlignRight);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

void buildMyVehicles(WDCL_Controller &c)
{
    c.setTitle(QStringLiteral("我的机动车"));
    c.tableView()->setRowHeight(kVehicleRowHeight);
    // The table gets the factory, not a finished cell. The identifier has to be the cell class's
    // own, since it is what ties a request for a row to this factory.
    c.tableView()->registerPrototype(VehicleInfo_Cell::kReuseIdentifier, makeVehicleInfoCell);
    // The bar button only names the segue; registerMyVehiclesScene defines it under the same
    // identifier and gives its target.
    app::scenes::barButtonSegue(c, QStringLiteral("添加"), kMyVehiclesToAdd);
}

// Lays out a card of three rows, each 44 points high, with the bind button below it. The
// controller reads the input through the outlets HPZL_NAME, HPHM and FDJH, which are set here.
void buildAddVehicle(AddVehicleController &c)
{
    using namespace app::scenes::form;
    c.setTitle(QStringLiteral("添加机动车"));
    // The height is 3 × 44 = 132, with separators at 44 and 88. The card ends at 20 + 132 = 152,
    // so the button at 172 keeps a gap of 20; another row would have to move the button down as
    // well.
    ui::View *card = groupedCard(c.view(), 20, 132);
    cardCaption(card, QStringLiteral("号牌种类"), 15, 0, 90);
    c.HPZL_NAME = cardField(card, QRectF(105, 7, 180, 30), QStringLiteral("请选择号牌种类"), false);
    // The plate type is picked, not typed: the disabled field only displays it, and taps on the
    // row go to the button laid over it. The text colour is set explicitly so that a chosen value
    // reads as ordinary text.
    c.HPZL_NAME->setEnabled(false);
    c.HPZL_NAME->setTextColor(Qt::black);
    addLabel(card, QRectF(290, 0, 20, 44), QStringLiteral("›"), 20, kHintText, Qt::AlignLeft);
    // The whole row is the plate-type control.
    auto *choose = new ui::Button(ui::ButtonType::System, nullptr);
    // Covers the first row only, down to the separator at 44, so that the two text fields below
    // stay reachable.
    choose->setFrame(QRectF(0, 0, 320, 44));
    choose->addTapHandler(app::scenes::action(c, &AddVehicleController::SelectHPZL));
    card->addSubview(choose);
    separatorLine(card, 44);
    cardCaption(card, QStringLiteral("号牌号码"), 15, 44, 90);
    // The province character is a label beside the field and no part of the field's own text. It
    // is read from the settings once, while the screen is built.
    addLabel(card, QRectF(105, 44, 16, 44), ui::text::fromUtf8(Settings::current().provincePlateChar()), 15, Qt::black,
        Qt::AlignLeft);
    c.HPHM = cardField(card, QRectF(113, 51, 192, 30), QStringLiteral("如A12345"), false);
    separatorLine(card, 88);
    cardCaption(card, QStringLiteral("发动机号"), 15, 88, 90);
    c.FDJH = cardField(card, QRectF(105, 95, 200, 30), QStringLiteral("发动机号后6位"), false);
    actionButton(c.view(), QStringLiteral("绑定"), true, QRectF(15, 172, 290, 44),
        app::scenes::action(c, &AddVehicleController::Done));
}

// Builds a static table of three sections: the plate heading, the record's details and the way to
// the violations. Captions are fixed here, while each detailCell call stores its row in the outlet
// passed to it for the values.
void buildVehicleRecord(VehicleController &c)
{
    using app::scenes::form::detailCell;
    c.setTitle(QStringLiteral("机动车信息"));
    auto *title = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    title->textLabel()->setFont(ui::boldSystemFont(17));
    c.HPHM_Title = title;
    // Filled by the detailCell call inside the section list below, because the row is needed again
    // for the segue but is no outlet of the controller.
    RightDetailCell *violations = nullptr;
    c.tableView()->setStaticSections({
        {{title}, QString(), QString()},
        {{detailCell(QStringLiteral("号牌号码"), c.HPHM, false), detailCell(QStringLiteral("号牌种类"), c.HPZL, false),
             detailCell(QStringLiteral("身份证明号码"), c.SFZMHM, false),
             detailCell(QStringLiteral("发证机关"), c.FZJG, false),
             detailCell(QStringLiteral("检验有效期止"), c.YXQZ, false),
             detailCell(QStringLiteral("逾期检验报废期"), c.YQSYBFQZ, false),
             detailCell(QStringLiteral("强制报废期止"), c.QZBFQ, false),
             detailCell(QStringLiteral("机动车状态"), c.ZT, false)},
            QStringLiteral("机动车"), QString()},
        {{detailCell(QStringLiteral("未处理违法信息"), violations, true)}, QString(), QString()},
    });
    // Has to follow setStaticSections: until the section list has been evaluated, violations is
    // still null.
    c.connectSegue(violations, kRecordToViolations);
}

} // namespace

// Registers the list and defines the two segues that start from it. Their targets are the scenes
// that registerVehicleRecordScene and registerAddVehicleScene register, so the list's ways on
// depend on those two as well.
void registerMyVehiclesScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<WDCL_Controller>(app::scenes::kMyVehicles, buildMyVehicles);
    board.defineSegue(app::scenes::kMyVehicles, kMyVehiclesToRecord, ui::SegueKind::Push, kVehicleRecord);
    board.defineSegue(app::scenes::kMyVehicles, kMyVehiclesToAdd, ui::SegueKind::Push, kAddVehicle);
}

void registerAddVehicleScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<AddVehicleController>(kAddVehicle, buildAddVehicle);
}

// Registers the record scene together with its segue to the violation list, whose identifier must
// match the one buildVehicleRecord connects to the last row.
void registerVehicleRecordScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<VehicleController>(kVehicleRecord, buildVehicleRecord);
    board.defineSegue(kVehicleRecord, kRecordToViolations, ui::SegueKind::Push, app::scenes::kViolationList);
}

} // namespace vehicle::scenes
