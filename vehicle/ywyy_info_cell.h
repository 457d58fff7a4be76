#pragma once
// The row of one vehicle appointment: plate type, plate number, service place and time slot.

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class YWYY_Info_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of an appointment row.
    static constexpr char kReuseIdentifier[] = "rid_veh_YWYY_info_cell";

    explicit YWYY_Info_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene.
    ui::Label *HPZL = nullptr;
    ui::Label *HPHM = nullptr;
    ui::Label *BLDD = nullptr;
    ui::Label *YYCC = nullptr;
};
