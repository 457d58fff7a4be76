/*
 * Constructs a default-style cell; its label outlets stay null until set from outside.
 */
#include "violation/traffic_cell.h"

Traffic_Cell::Traffic_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
