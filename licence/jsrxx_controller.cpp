/*
 * Queries one licence's record when the view loads, shows it in eight rows and opens the
 * violations for the same licence.
 */
#include "licence/jsrxx_controller.h"

#include "app/kit/right_detail_cell.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/runtime/text.h"
#include "service/driver_license_api.h"
#include "violation/illegal_info_controller.h"

JSRXX_Controller::JSRXX_Controller() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void JSRXX_Controller::Load_JSRXX(const std::string &sfzhm, const std::string &fzjg)
{
    // Only stored here; viewDidLoad does the query, so values set after it would not reach the
    // rows.
    m_sfzhm = sfzhm;
    m_fzjg = fzjg;
}

void JSRXX_Controller::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    const JZXX_Info record = DriverLicense_API().queryLicense(m_sfzhm, m_fzjg);
    // The rows are used without a null test, so the scene must have connected all eight before the
    // view loads.
    const auto bind = [](RightDetailCell *row, const std::string &value) { row->bind(ui::text::fromUtf8(value)); };
    bind(XM, record.XM);
    // Taken from the entry value rather than the record, so it shows even when the record is
    // empty.
    bind(SFZHM, m_sfzhm);
    bind(ZJCX, record.ZJCX);
    bind(YXQZ, record.YXQZ);
    bind(JSZZT, record.ZT);
    bind(FZJG, record.FZJG);
    bind(SYXQ, record.SYYXQZ);
    bind(QFRQ, record.QFRQ);
}

void JSRXX_Controller::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    if (!ui::text::equalsIgnoringCase(segue.identifier(), std::string(licence::scenes::kRecordToViolations)))
        return;
    // Uses the entry values too, so the list doesn't depend on the query's result.
    if (auto violations = segue.destinationAs<IllegalInfoController>())
        violations->loadNetPage(1, m_fzjg, m_sfzhm);
}
