/*
 * Hands its reuse identifier to a default-style base cell, without filling any label.
 */
#include "licence/driver_info_cell.h"

DriverInfo_Cell::DriverInfo_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
