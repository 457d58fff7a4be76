/*
 * Constructs a default-style table cell that passes its reuse identifier to the base.
 */
#include "vehicle/vehicle_info_cell.h"

VehicleInfo_Cell::VehicleInfo_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
