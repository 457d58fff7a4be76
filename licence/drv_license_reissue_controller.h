#pragma once
// The licence reissue application, step 1: the identity document number the user registered with.

#include <string>

#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"

namespace ui {
class Button;
}

// A static table with the identity document number field and the next button. The next step
// (segue "drvLostReissue1_To_2") opens only for the number of the account, typed exactly.
class DrvLicenseReissueController : public ui::TableViewController, public ui::TextFieldDelegate
{
public:
    DrvLicenseReissueController();

    // The entry operation: keeps the reason of the application ("F" lost, "G" damaged) and sets
    // the title by it. Call it before the screen is shown.
    void loadWithYWYY(const std::string &ywyy);

    // Goes on to step 2 when the typed number equals the account's identity document number
    // (same bytes); otherwise shows "身份证明号码与注册时不一致 " and stays.
    void nextAction(ui::Button *sender);
    // "drvLostReissue1_To_2" (letter case ignored) hands step 2 the typed number, the account's
    // issuing authority and the reason.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;
    // Ends editing of the field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    const std::string &ywyy() const { return YWYY; }

    // Outlet filled by the scene.
    ui::TextField *SFZMHM = nullptr;

private:
    std::string YWYY;
};
