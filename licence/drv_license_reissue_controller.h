#pragma once
// Step 1 of the reissue of a lost or damaged driving licence.
//
// INCOMPLETE: a stand-in with the screen's class and entry operation only, so that the licence
// menu can open it and hand over the reason code. It has no scene and no form; the screen itself
// replaces this file.

#include <string>

#include "platform/itemviews/table_view_controller.h"

class DrvLicenseReissueController : public ui::TableViewController
{
public:
    // Keeps the reason code of the application ("F" lost, "G" damaged); called before the screen
    // shows.
    void loadWithYWYY(const std::string &ywyy) { YWYY = ywyy; }

    const std::string &reasonCode() const { return YWYY; }

private:
    std::string YWYY;
};
