#pragma once
// The contact change of a vehicle's owner.

#include <functional>
#include <memory>
#include <string>

#include "app/kit/contact_change_controller.h"
#include "service/vehicle_info_node.h"

// The vehicle's full record as the vehicle selection handed it over. A submission sends the
// change with the division code of the city and district shown ("" when the pair is not in the
// code tables) and the typed mobile number as the former one.
class VehLicChangeInfoController : public ContactChangeController
{
public:
    VehLicChangeInfoController();

    // A new screen of "Storyboard2" ("sbid_veh_changeInfo"), or null when the scene is missing.
    static std::shared_ptr<VehLicChangeInfoController> create();

    // The entry operation: loads the view, sets the title "车主联系方式变更", keeps a copy of the
    // record and then runs the view-loaded step, which shows the record's city and district.
    void loadInfo(const VehicleInfoNode &node);

    // Empties the pick lists and shows the record's city and district and the account's mobile.
    void viewDidLoad() override;

    const VehicleInfoNode &vehicleRecord() const { return _vehInfo; }

protected:
    std::string recordDivision() const override { return _vehInfo.ZZXZQH; }
    std::string recordMobile() const override { return _vehInfo.SJHM; }
    std::string recordTelephone() const override { return _vehInfo.LXDH; }
    std::function<Outcome()> changeCall(const ContactChange &change) override;

private:
    VehicleInfoNode _vehInfo;
};
