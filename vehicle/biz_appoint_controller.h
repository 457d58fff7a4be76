#pragma once
// The appointment booking for a vehicle bound to the account.
//
// INCOMPLETE: a stand-in with the screen's class, create and entry operation only, so that the
// vehicle selection's next action can open it and hand over the record. It has no scene (create
// gives null until one is registered) and books nothing; the screen itself replaces this file.

#include <memory>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/vehicle_info_node.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

class BizAppointController : public ui::TableViewController
{
public:
    // A new screen of "Storyboard2" ("sbid_ywyy_viewController"), or null when the scene is missing.
    static std::shared_ptr<BizAppointController> create()
    {
        return std::dynamic_pointer_cast<BizAppointController>(
            ui::Storyboard::named(app::scenes::kStoryboard2)
                .instantiateViewControllerWithIdentifier(vehicle::scenes::kBizAppoint));
    }

    // Keeps a copy of the vehicle's full record; called before the screen is pushed.
    void loadInfoWithVehicle(VehicleInfoNode info) { _cur_vehicleInfo = std::move(info); }

    const VehicleInfoNode &vehicleInfo() const { return _cur_vehicleInfo; }

private:
    VehicleInfoNode _cur_vehicleInfo;
};
