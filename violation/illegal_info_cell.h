#pragma once
// The row of one violation in the violation list.

#include <string>

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class IllegalInfo_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a violation row.
    static constexpr char kReuseIdentifier[] = "IllegalInfo_Cell";

    explicit IllegalInfo_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene.
    ui::Label *HPHM = nullptr;
    ui::Label *JSZH = nullptr;
    ui::Label *WFDZ = nullptr;
    ui::Label *WFSJ = nullptr;
    ui::Label *WFXW = nullptr;
    ui::Label *FKJE = nullptr;
    ui::Label *JKBJ = nullptr;
};
