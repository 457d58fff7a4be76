#pragma once
// The licence reissue application, step 2: the holder's record, the SMS code and the submission.

#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "licence/api/drv_lic_biz_api.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"
#include "service/jzxx_info.h"

class RightDetailCell;

namespace ui {
class Button;
}

// A static table: the holder's name, mobile number and mailing address from the full licence
// record, the SMS code field with its request button, and the submit and back buttons. The
// record loads in the background once the entry operation has run; the SMS code and the
// application go through one DrvLicBiz_API that lives with the screen, one call at a time (a tap
// while its call runs is ignored). Until the record has loaded both send its empty values.
class DrvLicenseReissueController2 : public ui::TableViewController, public ui::TextFieldDelegate
{
public:
    DrvLicenseReissueController2();

    // The entry operation: keeps the reason, sets the title by it and loads the full record of
    // identity document number sfzmhm from authority fzjg in the background. On completion the
    // record is installed and shown; a failed call shows its error (a refusal or no record
    // shows empty cells and no message).
    void loadInfoWithSFZMHM(const std::string &sfzmhm, const std::string &fzjg, const std::string &ywyy);

    // Shows the record's name, mobile number and registered residence (the mailing address).
    void refreshDisplay();

    // Asks for an SMS code to the record's mobile number for the reason; shows
    // "获取短信验证码成功，请注意查收!" or the error.
    void getSmsCodeAction(ui::Button *sender);
    // Applies for the reissue with the typed code (sent as it is, even empty) and the record's
    // contact address and mobile number; shows "提交成功!" or the error, and stays.
    void submitAction(ui::Button *sender);
    // Back to step 1.
    void preStepAction(ui::Button *sender);
    // Ends editing of the field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    const std::string &ywyy() const { return YWYY; }
    const JZXX_Info &licenceRecord() const { return dis_jz_info; }

    // Outlets filled by the scene: the three record cells (detail texts) and the code field.
    RightDetailCell *XM = nullptr;
    RightDetailCell *LXDH = nullptr;
    RightDetailCell *YJDZ = nullptr;
    ui::TextField *DXYZM = nullptr;

private:
    JZXX_Info dis_jz_info;
    std::shared_ptr<DrvLicBiz_API> drv_lic_biz_api;
    std::string YWYY;
    // Running while a call of drv_lic_biz_api is.
    ActionGuard m_apiGuard;
};
