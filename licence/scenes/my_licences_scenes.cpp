// My licences, the binding of a licence and the licence record, with the segues between them and
// on to the violation list.

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/add_dirver_license_controller.h"
#include "licence/driver_info_cell.h"
#include "licence/jsrxx_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "licence/wdjz_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"

namespace licence::scenes {

namespace {

using app::scenes::addLabel;
using app::scenes::kHintText;

// Fits the two lines of makeDriverInfoCell: the lower one ends at 34 + 22 = 56, which leaves 8
// below it, as much as above the upper one.
constexpr double kLicenceRowHeight = 64;

// Places the labels by fixed coordinates. Those whose text varies by licence are kept in the
// cell's members, while the two captions are not, since nothing changes them later.
ui::TableViewCell *makeDriverInfoCell()
{
    auto *cell = new DriverInfo_Cell();
    ui::View *content = cell->contentView();
    cell->XM = addLabel(content, QRectF(15, 8, 150, 24), QString(), 17, Qt::black, Qt::AlignLeft, true);
    addLabel(content, QRectF(170, 8, 70, 24), QStringLiteral("发证机关"), 13, kHintText, Qt::AlignRight);
    // Ends at 245 + 45 = 290, the same right edge as the number below it (105 + 185), so a wider
    // label here must shift both.
    cell->FZJG = addLabel(content, QRectF(245, 8, 45, 24), QString(), 15, Qt::black, Qt::AlignRight);
    addLabel(content, QRectF(15, 34, 90, 22), QStringLiteral("身份证明号码"), 13, kHintText, Qt::AlignLeft);
    cell->SFZMHM = addLabel(content, QRectF(105, 34, 185, 22), QString(), 15, Qt::black, Qt::AlignLeft);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

// Gives the table its row height and prototype; the rows themselves come from the controller's
// data source methods.
void buildMyLicences(WDJZ_Controller &c)
{
    c.setTitle(QStringLiteral("我的驾驶证"));
    c.tableView()->setRowHeight(kLicenceRowHeight);
    c.tableView()->registerPrototype(DriverInfo_Cell::kReuseIdentifier, makeDriverInfoCell);
    // The segue performed by this button is defined in registerMyLicencesScene and must keep the
    // same identifier.
    app::scenes::barButtonSegue(c, QStringLiteral("添加"), kMyLicencesToAdd);
}

// Builds a plain view rather than a table: a card with two input lines and a button under it.
void buildAddDriverLicence(AddDirverLicenseController &c)
{
    using namespace app::scenes::form;
    c.setTitle(QStringLiteral("添加驾驶证"));
    // The height of 88 is two lines of 44. Each field is 30 high and sits 7 below the top of its
    // line, hence y = 7 and y = 44 + 7 = 51.
    ui::View *card = groupedCard(c.view(), 20, 88);
    cardCaption(card, QStringLiteral("身份证明号码"), 15, 0, 100);
    c.SFZMHM = cardField(card, QRectF(115, 7, 190, 30), QStringLiteral("与注册时的号码一致"), false);
    separatorLine(card, 44);
    cardCaption(card, QStringLiteral("档案编号"), 15, 44, 100);
    c.DABH = cardField(card, QRectF(115, 51, 190, 30), QStringLiteral("驾驶证上的档案编号"), false);
    // Placed 20 below the card, which ends at 20 + 88 = 108. Another line in the card would have
    // to move the button down by 44.
    actionButton(c.view(), QStringLiteral("确定"), true, QRectF(15, 128, 290, 44),
        app::scenes::action(c, &AddDirverLicenseController::Done));
}

// Eight rows of licence data and one row that leads on to the violations.
void buildLicenceRecord(JSRXX_Controller &c)
{
    using app::scenes::form::detailCell;
    c.setTitle(QStringLiteral("驾驶证信息"));
    // Set by detailCell while the sections are being built. It is a local because only the
    // connection below needs it, whereas the other rows are kept in the controller.
    RightDetailCell *violations = nullptr;
    c.tableView()->setStaticSections({
        {{detailCell(QStringLiteral("姓名"), c.XM, false), detailCell(QStringLiteral("身份证明号码"), c.SFZHM, false),
             detailCell(QStringLiteral("准驾车型"), c.ZJCX, false),
             detailCell(QStringLiteral("有效期止"), c.YXQZ, false),
             detailCell(QStringLiteral("驾驶证状态"), c.JSZZT, false),
             detailCell(QStringLiteral("发证机关"), c.FZJG, false),
             detailCell(QStringLiteral("审验有效期止"), c.SYXQ, false),
             detailCell(QStringLiteral("清分日期"), c.QFRQ, false)},
            QStringLiteral("驾驶证"), QString()},
        {{detailCell(QStringLiteral("交通违法信息"), violations, true)}, QString(), QString()},
    });
    // Has to follow the building of the sections, as the pointer is null until then.
    c.connectSegue(violations, kRecordToViolations);
}

} // namespace

// Registers the list with its two ways out. Their targets are registered by the two functions
// below and are named here by identifier only.
void registerMyLicencesScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<WDJZ_Controller>(app::scenes::kMyLicences, buildMyLicences);
    board.defineSegue(app::scenes::kMyLicences, kMyLicencesToRecord, ui::SegueKind::Push, kLicenceRecord);
    board.defineSegue(app::scenes::kMyLicences, kMyLicencesToAdd, ui::SegueKind::Push, kAddDriverLicence);
}

void registerAddDriverLicenceScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<AddDirverLicenseController>(kAddDriverLicence, buildAddDriverLicence);
}

// Registers the record together with its segue to the violation list, a scene whose identifier
// belongs to the app kit.
void registerLicenceRecordScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<JSRXX_Controller>(kLicenceRecord, buildLicenceRecord);
    board.defineSegue(kLicenceRecord, kRecordToViolations, ui::SegueKind::Push, app::scenes::kViolationList);
}

} // namespace licence::scenes
