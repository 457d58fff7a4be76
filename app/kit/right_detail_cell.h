#pragma once
// The detail cell of the record and account screens: a title on the left, a value on the right.

#include <QString>

#include "platform/itemviews/table_view_cell.h"

class RightDetailCell : public ui::TableViewCell
{
public:
    explicit RightDetailCell(const std::string &reuseIdentifier = std::string());

    // Shows `text` as the value on the right (the detail label).
    void bind(const QString &text);
};
