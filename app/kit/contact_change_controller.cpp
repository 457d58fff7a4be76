/*
 * Runs the shared form for changing a contact address, e-mail and mobile number. Two dialogs fill
 * the city and district labels from the code tables, submit checks the input and builds a
 * ContactChange, and the function obtained from changeCall sends it in the background. The
 * record's own division, mobile and telephone come through the record... methods, the account's
 * number from the shared user holder. The builder at the end creates the rows and fills the
 * outlets, so it has to run before the methods that use them without a null check.
 */
#include "app/kit/contact_change_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/form_rows.h"
#include "app/kit/navigation_steps.h"
#include "app/kit/scene_style.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"

namespace {

QStringList texts(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names)
        list << ui::text::fromUtf8(name);
    return list;
}

// A missing outlet reads as empty text, the same as an empty one.
std::string utf8(const ui::Label *label)
{
    return label ? ui::text::toUtf8(label->text()) : std::string();
}
std::string utf8(const ui::TextField *field)
{
    return field ? ui::text::toUtf8(field->text()) : std::string();
}

} // namespace

ContactChangeController::ContactChangeController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void ContactChangeController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    _city_list.clear();
    _town_list.clear();
}

void ContactChangeController::updateDisplay()
{
    CodeTableDB *codes = CodeTableDB::instance();
    const std::string division = recordDivision();
    // The outlets are tested because this may be called before the form has been built.
    if (XZQH_City)
        XZQH_City->setText(ui::text::fromUtf8(codes->cityNameOfDivision(division)));
    // City and district are both looked up from the same division code of the record.
    if (XZQH_Town)
        XZQH_Town->setText(ui::text::fromUtf8(codes->districtName(division)));
    if (Cur_JZ_SJHM)
        Cur_JZ_SJHM->setText(ui::text::fromUtf8(NetSysUserVeh::instance()->userInfo().SJHM));
}

void ContactChangeController::select_XZQH_city(ui::GestureRecognizer *)
{
    _city_list = texts(CodeTableDB::instance()->cityNames());
    // This pointer shares ownership with the screen but points at its delegate base, so whoever
    // holds it keeps the whole screen alive.
    std::shared_ptr<SelectDialogControllerDelegate> delegate(shared_from_this(), this);
    auto dialog = std::make_shared<SelectDialogController>(QStringLiteral("请选择城市"), _city_list, delegate);
    dialog->show();
    // Both dialogs report to the same delegate method, which tells them apart by this tag.
    dialog->tableView()->setTag(kCityDialogTag);
}

void ContactChangeController::select_XZQH_town(ui::GestureRecognizer *)
{
    // The districts follow the city now shown in the label, so the list is fetched again on each
    // tap.
    _town_list = texts(CodeTableDB::instance()->districtNames(utf8(XZQH_City)));
    std::shared_ptr<SelectDialogControllerDelegate> delegate(shared_from_this(), this);
    auto dialog
        = std::make_shared<SelectDialogController>(XZQH_Town ? XZQH_Town->text() : QString(), _town_list, delegate);
    dialog->show();
    dialog->tableView()->setTag(kTownDialogTag);
}

void ContactChangeController::tableAlertDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    // Null when the table has no cell for the row; the choice is then ignored. The chosen name is
    // read from the cell's text, not from the stored lists.
    ui::TableViewCell *cell = tableView ? tableView->cellForRowAtIndexPath(indexPath) : nullptr;
    if (!cell)
        return;
    const QString chosen = cell->textLabel()->text();
    if (tableView->tag() == kCityDialogTag) {
        XZQH_City->setText(chosen);
        // A district belongs to its city, so picking a city clears it, even when the same city is
        // picked again.
        XZQH_Town->setText(QString());
    } else if (tableView->tag() == kTownDialogTag) {
        XZQH_Town->setText(chosen);
    }
}

// Gives the notice for the first failing check, or an empty string when the form may be sent.
QString ContactChangeController::inputRefusal() const
{
    // The detailed address needs at least 10 characters as ui::text::length counts them; the city
    // and district are not part of that count.
    if (ui::text::length(XXDZ->text()) < 10)
        return QStringLiteral("请填写正确的详细地址");
    if (YZBM->text().isEmpty())
        return QStringLiteral("请填写正确的邮政编码");
    // An empty field passes and means the mobile number stays. A typed number must equal the one
    // in the record, which confirms the old number before it is replaced.
    if (!SJHM->text().isEmpty() && utf8(SJHM) != recordMobile())
        return QStringLiteral("请填写驾驶证登记的手机号码!");
    if (!EXAPI::Check_eMail(DZYX->text()))
        return QStringLiteral("请填写正确的电子邮箱");
    return QString();
}

void ContactChangeController::submit(ui::Button *)
{
    if (m_submitGuard.running())
        return;
    const QString refusal = inputRefusal();
    if (!refusal.isEmpty()) {
        ui::Notice::showMessage(view(), refusal);
        return;
    }
    ContactChange change;
    change.city = utf8(XZQH_City);
    change.town = utf8(XZQH_Town);
    // The province is fixed text, followed by city, district and typed address without separators.
    change.address
        = ui::text::toUtf8(ui::text::format("澜垣省%@%@%@", XZQH_City->text(), XZQH_Town->text(), XXDZ->text()));
    change.postcode = utf8(YZBM);
    change.typedMobile = utf8(SJHM);
    change.email = utf8(DZYX);
    // A typed (confirmed) mobile number hands the record the account's number; the contact
    // telephone then follows it only when the record has none of its own.
    const std::string accountMobile = utf8(Cur_JZ_SJHM);
    const std::string recordTel = recordTelephone();
    // Say the record has mobile 111 and the account 222. With nothing typed, 111 is sent as the
    // mobile, and the telephone is the record's own or, failing that, 111. With 111 typed, 222 is
    // sent as the mobile, and the telephone is 222 if the record had none, otherwise an empty
    // string.
    if (change.typedMobile.empty()) {
        change.mobile = recordMobile();
        change.telephone = recordTel.empty() ? recordMobile() : recordTel;
    } else {
        change.mobile = accountMobile;
        change.telephone = recordTel.empty() ? accountMobile : std::string();
    }

    // The call is prepared on the main thread from the finished change; the worker just runs it.
    std::function<Outcome()> call = changeCall(change);
    // Shared by both lambdas: the worker fills it before the completion reads it.
    auto outcome = std::make_shared<Outcome>();
    auto self = std::static_pointer_cast<ContactChangeController>(shared_from_this());
    runGuardedAsyncThenMain(
        self, &ContactChangeController::m_submitGuard, [call, outcome] { *outcome = call(); },
        [self, outcome] { self->changeFinished(*outcome); });
}

void ContactChangeController::changeFinished(const Outcome &outcome)
{
    // On failure the form stays as it is, and the guard has already been released, so it can be
    // sent again.
    if (!outcome.success) {
        EXAPI::MessageBox(ui::text::fromUtf8(outcome.error));
        return;
    }
    EXAPI::MessageBox(QStringLiteral("变更成功"));
    // The user may have gone back meanwhile: the screen is then on no stack.
    if (auto navigation = navigationController())
        app::popToThirdFromTop(*navigation);
}

bool ContactChangeController::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}

namespace app::scenes {

namespace {

// A row "caption | chosen value >" whose tap calls `method` of the screen while it lives.
ui::TableViewCell *pickRow(ContactChangeController &c, const QString &caption, ui::Label *&outlet,
    void (ContactChangeController::*method)(ui::GestureRecognizer *))
{
    // choiceCell takes the outlet by reference and sets it to the new value label, which is why
    // the next line can use it.
    ui::TableViewCell *cell = form::choiceCell(caption, QString(), outlet);
    outlet->setTextColor(Qt::black);
    // A strong pointer stored in a row of the screen's own table would keep the screen from being
    // freed. The screen must already be owned by a shared_ptr here, or shared_from_this throws.
    std::weak_ptr<ContactChangeController> weak
        = std::static_pointer_cast<ContactChangeController>(c.shared_from_this());
    cell->addGestureRecognizer(new ui::TapGestureRecognizer([weak, method](ui::GestureRecognizer *recognizer) {
        if (auto self = weak.lock())
            ((*self).*method)(recognizer);
    }));
    return cell;
}

// A row "caption | value" whose value label goes into `outlet`.
ui::TableViewCell *valueRow(const QString &caption, ui::Label *&outlet)
{
    ui::TableViewCell *cell = form::choiceCell(caption, QString(), outlet);
    // Removes the arrow, since this row shows a value and a tap on it leads nowhere.
    cell->setAccessoryType(ui::TableViewCellAccessory::None);
    outlet->setTextColor(Qt::black);
    return cell;
}

} // namespace

void buildContactChangeForm(ContactChangeController &c, const QString &mobilePlaceholder)
{
    using form::fieldCell;
    // Building the sections also fills the outlets, as the helpers write each new label or field
    // into the member passed to them. The mobile section pairs the typed old number with the
    // account's number, the one that submit sends when the old number is given.
    c.tableView()->setStaticSections({
        {{pickRow(c, QStringLiteral("所在城市"), c.XZQH_City, &ContactChangeController::select_XZQH_city),
             pickRow(c, QStringLiteral("所在区县"), c.XZQH_Town, &ContactChangeController::select_XZQH_town),
             fieldCell(QStringLiteral("详细地址"), QStringLiteral("街道、门牌号"), c.XXDZ, &c),
             fieldCell(QStringLiteral("邮政编码"), QStringLiteral("邮政编码"), c.YZBM, &c),
             fieldCell(QStringLiteral("电子邮箱"), QStringLiteral("name@example.com"), c.DZYX, &c)},
            QStringLiteral("联系地址"), QString()},
        {{fieldCell(QStringLiteral("原手机号"), mobilePlaceholder, c.SJHM, &c),
             valueRow(QStringLiteral("新手机号"), c.Cur_JZ_SJHM)},
            QStringLiteral("手机号码"), QStringLiteral("原手机号留空则不更改手机号码")},
        {{form::buttonCell(QStringLiteral("提交"), true, action(c, &ContactChangeController::submit))}, QString(),
            QString()},
    });
}

} // namespace app::scenes
