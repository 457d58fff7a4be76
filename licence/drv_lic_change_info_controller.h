#pragma once
// The change of the contact data kept for a bound driving licence.
//
// INCOMPLETE: a stand-in with the screen's class and entry operation only, so that the licence
// selection can open it and hand over the chosen licence. It has no scene and changes nothing; the
// screen itself replaces this file.

#include "platform/itemviews/table_view_controller.h"
#include "service/jz_info.h"

class DrvLicChangeInfoController : public ui::TableViewController
{
public:
    // Keeps a copy of the licence whose contact data change; called before the screen loads.
    void loadInfo(JZ_Info info) { _jzInfo = std::move(info); }

    const JZ_Info &licence() const { return _jzInfo; }

private:
    JZ_Info _jzInfo;
};
