#pragma once
// The follow-up of the vehicle applications filed for a bound vehicle.
//
// INCOMPLETE: a stand-in with the screen's class and create only, so that the vehicle menu can
// open it. It has no scene (create gives null until one is registered) and queries nothing; the
// screen itself replaces this file.

#include <memory>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_controller.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

class VehFlowQuery : public ui::TableViewController
{
public:
    // A new screen of "Storyboard2" ("sbid_clyw_biz_transact_query"), or null when the scene is
    // missing.
    static std::shared_ptr<VehFlowQuery> create()
    {
        return std::dynamic_pointer_cast<VehFlowQuery>(
            ui::Storyboard::named(app::scenes::kStoryboard2)
                .instantiateViewControllerWithIdentifier(vehicle::scenes::kVehFlowQuery));
    }
};
