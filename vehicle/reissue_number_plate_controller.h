#pragma once
// The reissue of a vehicle's number plates, vehicle licence or inspection mark.
//
// INCOMPLETE: a stand-in with the screen's class, create and entry operation only, so that the
// vehicle selection's next action can open it and hand over the record and the business type. It
// has no scene (create gives null until one is registered) and applies for nothing; the screen
// itself replaces this file.

#include <memory>
#include <string>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/vehicle_info_node.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

class ReissueNumberPlateController : public ui::TableViewController
{
public:
    // A new screen of "Storyboard2" ("sbid_reissueNumberPlate"), or null when the scene is missing.
    static std::shared_ptr<ReissueNumberPlateController> create()
    {
        return std::dynamic_pointer_cast<ReissueNumberPlateController>(
            ui::Storyboard::named(app::scenes::kStoryboard2)
                .instantiateViewControllerWithIdentifier(vehicle::scenes::kReissueNumberPlate));
    }

    // Keeps a copy of the vehicle's full record and the business type ("A" plates, "B" vehicle
    // licence, "H" inspection mark); called before the screen is pushed.
    void loadInfoWithVehicleInfo(VehicleInfoNode info, const std::string &ywlx)
    {
        _infoNode = std::move(info);
        _ywlx = ywlx;
    }

    const VehicleInfoNode &vehicleInfo() const { return _infoNode; }
    const std::string &businessType() const { return _ywlx; }

private:
    VehicleInfoNode _infoNode;
    std::string _ywlx;
};
