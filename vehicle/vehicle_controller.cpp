/*
 * Fetches the record of one vehicle, identified by three keys, and fills a table of detail rows
 * with it. The keys are stored first; loading the view starts Task on a new thread, and Task
 * passes the answer to showVehicleInfo on the main thread. The same keys later open the vehicle's
 * violation list.
 */
#include "vehicle/vehicle_controller.h"

#include <memory>
#include <utility>

#include "app/kit/exapi.h"
#include "app/kit/right_detail_cell.h"
#include "platform/controllers/segue.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "service/vehicle_info_api.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/vehicle_texts.h"
#include "violation/illegal_info_controller.h"

VehicleController::VehicleController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

// Has to be called before the view loads, because viewDidLoad copies these values into the request
// and later changes do not reach it.
void VehicleController::loadVechicleInfoWithHPHM(
    const std::string &hphm, const std::string &hpzl, const std::string &fzjg)
{
    _hphm = hphm;
    _hpzl = hpzl;
    _fzjg = fzjg;
}

void VehicleController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    EXAPI::setUpActivity2(view());
    auto self = std::static_pointer_cast<VehicleController>(shared_from_this());
    // The thread holds the screen alive and works on copies of the keys. Task takes hpzl before
    // hphm, the reverse of loadVechicleInfoWithHPHM; all are strings, so the compiler would not
    // notice a swap.
    ui::dispatch::runInNewThread([self, hpzl = _hpzl, hphm = _hphm, fzjg = _fzjg] { Task(self, hpzl, hphm, fzjg); });
}

void VehicleController::Task(const std::shared_ptr<VehicleController> &screen, const std::string &hpzl,
    const std::string &hphm, const std::string &fzjg)
{
    VehicleInfoParser parser;
    bool success = false;
    std::string error;
    {
        // The API object lives only in this block, so its result and error text are copied out
        // before it is destroyed.
        VehicleInfo_API api;
        parser = api.queryVehicle(hpzl, hphm, fzjg);
        success = api._success;
        error = api.error;
    }
    // mutable lets the captured parser be moved on; in a const closure std::move would copy it.
    ui::dispatch::asyncMain([screen, parser = std::move(parser), success, error]() mutable {
        screen->showVehicleInfo(std::move(parser), success, error);
    });
}

void VehicleController::showVehicleInfo(VehicleInfoParser parser, bool success, const std::string &error)
{
    _vehicleInfoParser = std::move(parser);
    if (!success || _vehicleInfoParser.vc_vehicle.empty()) {
        // An accepted answer without exactly one record has nothing to show either.
        ui::Notice::showMessage(view(), success ? QStringLiteral("未查询到车辆信息") : ui::text::fromUtf8(error));
        // Both ways out of this method stop the activity display that viewDidLoad started; a new
        // early return must do so too.
        EXAPI::StopActivity2(view());
        return;
    }
    const VehicleInfoNode &record = _vehicleInfoParser.vc_vehicle.front();
    // The plate comes from the key that was asked for, not from the record.
    const QString plate = vehicle::plateText(_hphm);
    HPHM_Title->textLabel()->setText(plate);
    HPHM->bind(plate);
    const auto bind = [](RightDetailCell *row, const std::string &value) { row->bind(ui::text::fromUtf8(value)); };
    bind(HPZL, record.C_HPZL);
    bind(SFZMHM, record.SFZMHM);
    bind(FZJG, record.FZJG);
    bind(YXQZ, record.YXQZ);
    bind(YQSYBFQZ, record.YQJYQZBFQZ);
    bind(QZBFQ, record.QZBFQZ);
    bind(ZT, record.C_ZT);
    EXAPI::StopActivity2(view());
}

void VehicleController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    if (!ui::text::equalsIgnoringCase(segue.identifier(), std::string(vehicle::scenes::kRecordToViolations)))
        return;
    // Works from the stored keys, so it does not depend on the record having been found.
    if (auto violations = segue.destinationAs<IllegalInfoController>())
        violations->loadNetPage(1, _fzjg, _hphm, _hpzl);
}
