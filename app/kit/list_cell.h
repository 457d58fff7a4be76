#pragma once
// The row of the pick list: one label.

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class List_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of the pick list's rows.
    static constexpr char kReuseIdentifier[] = "List_Cell";

    explicit List_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlet: the label of the row.
    ui::Label *title = nullptr;
};
