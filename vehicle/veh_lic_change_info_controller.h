#pragma once
// The change of the owner's contact data kept for a vehicle.
//
// INCOMPLETE: a stand-in with the screen's class, create and entry operation only, so that the
// vehicle selection's next action can open it and hand over the record. It has no scene (create
// gives null until one is registered) and changes nothing; the screen itself replaces this file.

#include <memory>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/vehicle_info_node.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

class VehLicChangeInfoController : public ui::TableViewController
{
public:
    // A new screen of "Storyboard2" ("sbid_veh_changeInfo"), or null when the scene is missing.
    static std::shared_ptr<VehLicChangeInfoController> create()
    {
        return std::dynamic_pointer_cast<VehLicChangeInfoController>(
            ui::Storyboard::named(app::scenes::kStoryboard2)
                .instantiateViewControllerWithIdentifier(vehicle::scenes::kVehChangeInfo));
    }

    // Keeps a copy of the vehicle's full record; called before the screen is pushed.
    void loadInfo(VehicleInfoNode info) { _vehInfo = std::move(info); }

    const VehicleInfoNode &vehicleInfo() const { return _vehInfo; }

private:
    VehicleInfoNode _vehInfo;
};
