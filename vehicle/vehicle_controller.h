#pragma once
// The vehicle record: nine values of one bound vehicle's full record, and the way to its unpaid
// violations.

#include <string>

#include "platform/itemviews/table_view_controller.h"
#include "service/vehicle_info_parser.h"

class RightDetailCell;

// A static table filled from the vehicle's full record ("V010"), which is read once, on a thread
// of its own, as soon as the view has loaded. A refused or failed query shows its error text as a
// brief notice, an accepted answer without a record "未查询到车辆信息"; the rows then stay as the
// scene made them. The violations open for the vehicle given at entry, whatever the query gave.
class VehicleController : public ui::TableViewController
{
public:
    VehicleController();

    // The entry: the plate without the province character, the plate-type code and the issuing
    // authority. Call before the view loads.
    void loadVechicleInfoWithHPHM(const std::string &hphm, const std::string &hpzl, const std::string &fzjg);

    // Starts the record query.
    void viewDidLoad() override;
    // The violation list gets page 1 of the vehicle's unpaid violations.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    const std::string &plate() const { return _hphm; }
    const std::string &plateType() const { return _hpzl; }
    const std::string &authority() const { return _fzjg; }
    // The answer of the query, once it has come back.
    const VehicleInfoParser &vehicleInfo() const { return _vehicleInfoParser; }

    // The rows, filled by the scene: the title row (its text label) and the value rows.
    ui::TableViewCell *HPHM_Title = nullptr;
    RightDetailCell *HPHM = nullptr;
    RightDetailCell *HPZL = nullptr;
    RightDetailCell *SFZMHM = nullptr;
    RightDetailCell *FZJG = nullptr;
    RightDetailCell *YXQZ = nullptr;
    RightDetailCell *YQSYBFQZ = nullptr;
    RightDetailCell *QZBFQ = nullptr;
    RightDetailCell *ZT = nullptr;

private:
    // The query, on its own thread: the call, then on the main queue the rows or the notice.
    static void Task(const std::shared_ptr<VehicleController> &screen, const std::string &hpzl, const std::string &hphm,
        const std::string &fzjg);
    // Shows the answer (main thread).
    void showVehicleInfo(VehicleInfoParser parser, bool success, const std::string &error);

    std::string _hphm;
    std::string _hpzl;
    std::string _fzjg;
    VehicleInfoParser _vehicleInfoParser;
};
