#pragma once
// The row of one bound licence in my licences.

#include <string>

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class DriverInfo_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a licence row.
    static constexpr char kReuseIdentifier[] = "DriverInfo_Cell";

    explicit DriverInfo_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene: the holder's name, the issuing authority's code and the
    // identity document number.
    ui::Label *XM = nullptr;
    ui::Label *FZJG = nullptr;
    ui::Label *SFZMHM = nullptr;
};
