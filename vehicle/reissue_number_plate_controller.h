#pragma once
// The reissue of a vehicle's number plates, vehicle licence or inspection mark.

#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"
#include "service/vehicle_info_node.h"
#include "vehicle/api/veh_biz_api.h"

namespace ui {
class Button;
class GestureRecognizer;
class TextView;
} // namespace ui

// A static table: the reason of the reissue (a tap on its row opens the reason dialog), what is
// reissued, the owner's contact data from the record (shown for information, read-only: they are
// not sent), the SMS code field with its request button and the submit button. The SMS code and
// the application go through one VehBizAPI that lives with the screen, one call at a time (a tap
// while its call runs is ignored). After an accepted application the submit button stays
// disabled.
class ReissueNumberPlateController : public ui::TableViewController, public ui::TextFieldDelegate
{
public:
    ReissueNumberPlateController();

    // A new screen of "Storyboard2" ("sbid_reissueNumberPlate"), or null when the scene is missing.
    static std::shared_ptr<ReissueNumberPlateController> create();

    // Ties a tap on the reason row to select_BZYY, makes this screen the delegate of the code
    // field; the reason is "A".
    void viewDidLoad() override;

    // The entry operation: loads the view, keeps a copy of the vehicle's full record and the
    // business type ("A" number plates, "B" vehicle licence, "H" inspection mark), shows the
    // default reason "灭失", "前牌和后牌" and the record's owner, mobile number and mailing address,
    // and sets the title by the type ("补领号牌", "补领行驶证", "补领检验合格标志"; none for another).
    void loadInfoWithVehicleInfo(const VehicleInfoNode &node, const std::string &ywlx);

    // Opens the pick dialog "选择补证原因" with "灭失", "丢失", "损坏" (codes "A", "B", "C").
    void select_BZYY(ui::GestureRecognizer *sender);
    // Asks for an SMS code to the account's mobile number, with the account's issuing authority;
    // the outcome is a brief notice.
    void getVertifyCode(ui::Button *sender);
    // Refuses a code of fewer than 6 characters with "请填写验证码!"; otherwise applies for the
    // reissue. Accepted: "提交成功!" and `sender` is disabled; refused or failed: the error as a
    // brief notice.
    void submitAction(ui::Button *sender);
    // Ends editing of the field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    const VehicleInfoNode &vehicleRecord() const { return _infoNode; }
    const std::string &ywlx() const { return _ywlx; }
    const std::string &pzyy() const { return _pzyy; }

    // Outlets filled by the scene: the reason and item cells (detail texts), the contact person
    // and telephone fields, the mailing address and the code field.
    ui::TableViewCell *BZYY = nullptr;
    ui::TableViewCell *XYBH = nullptr;
    ui::TextField *LXR = nullptr;
    ui::TextField *LXDH = nullptr;
    ui::TextView *YJDZ = nullptr;
    ui::TextField *YZM = nullptr;

private:
    VehicleInfoNode _infoNode;
    std::string _ywlx;
    std::string _pzyy;
    std::shared_ptr<VehBizAPI> api;
    // Running while a call of api is.
    ActionGuard m_apiGuard;
};
