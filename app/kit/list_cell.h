#pragma once
// The row of the pick list: one label.

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class List_Cell : public ui::TableViewCell {
public:
    explicit List_Cell(const std::string& reuseIdentifier);

    // Outlet: the label of the row.
    ui::Label* title = nullptr;
};
