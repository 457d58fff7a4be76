#pragma once
// The card of one licence business application in the licence business query.

#include <string>

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class BizInfo_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a card.
    static constexpr char kReuseIdentifier[] = "rid_bizInfo_Cell";

    explicit BizInfo_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the scene.
    ui::Label *C_JFBJ = nullptr;
    ui::Label *XM = nullptr;
    ui::Label *C_YWLX = nullptr;
    ui::Label *SQRQ = nullptr;
    ui::Label *C_SHJG = nullptr;
    ui::Label *C_SLBJ = nullptr;
    ui::Label *LXDZ = nullptr;
    ui::Label *LXDH = nullptr;
};
