/*
 * Constructs a default-style violation cell, forwarding its reuse identifier to the base.
 */
#include "violation/illegal_info_cell.h"

IllegalInfo_Cell::IllegalInfo_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
