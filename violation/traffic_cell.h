#pragma once
// The row of one news item: its time of publication above its text.

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class Traffic_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a news row.
    static constexpr char kReuseIdentifier[] = "rid_traffice_info";

    explicit Traffic_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene.
    ui::Label *FBSJ = nullptr;
    ui::Label *XXNR = nullptr;
};
