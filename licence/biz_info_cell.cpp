/*
 * Hands its reuse identifier to a default-style base cell, without filling any label.
 */
#include "licence/biz_info_cell.h"

BizInfo_Cell::BizInfo_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }
