#pragma once
// The row of one bound vehicle in my vehicles.

#include <string>

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class VehicleInfo_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a vehicle row.
    static constexpr char kReuseIdentifier[] = "VehicleInfo_Cell";

    explicit VehicleInfo_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene: the plate, the issuing authority's code, the plate type's
    // name and the binding's update time.
    ui::Label *HPHM = nullptr;
    ui::Label *FZJG = nullptr;
    ui::Label *C_HPZL = nullptr;
    ui::Label *GXSJ = nullptr;
};
