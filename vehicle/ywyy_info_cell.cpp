/*
 * Constructs a default-style appointment cell, handing the reuse identifier to its base.
 */
#include "vehicle/ywyy_info_cell.h"

YWYY_Info_Cell::YWYY_Info_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
