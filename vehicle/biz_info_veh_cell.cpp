/*
 * Saves the laid-out text of JFBJ_TITLE and restores it on reuse; keepDesignTexts must run first,
 * or the restored text is empty.
 */
#include "vehicle/biz_info_veh_cell.h"

#include "platform/views/label.h"

BizInfoVeh_Cell::BizInfoVeh_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier)
{ }

void BizInfoVeh_Cell::keepDesignTexts()
{
    if (JFBJ_TITLE)
        m_payTitleDesignText = JFBJ_TITLE->text();
}

void BizInfoVeh_Cell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    if (JFBJ_TITLE)
        JFBJ_TITLE->setText(m_payTitleDesignText);
}
