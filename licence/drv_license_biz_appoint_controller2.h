#pragma once
// The appointment booking for a bound driving licence.
//
// INCOMPLETE: a stand-in with the screen's class and entry operation only, so that the licence
// selection can open it and hand over the chosen licence. It has no scene and books nothing; the
// screen itself replaces this file.

#include "platform/itemviews/table_view_controller.h"
#include "service/jz_info.h"

class DrvLicenseBizAppointController2 : public ui::TableViewController
{
public:
    // Keeps a copy of the licence the appointment is for; called once, before the screen shows.
    void loadInfo(JZ_Info info) { cur_jzxx = std::move(info); }

    const JZ_Info &licence() const { return cur_jzxx; }

private:
    JZ_Info cur_jzxx;
};
