#pragma once
// The card of one vehicle business application in the vehicle business query.

#include <QString>

#include <string>

#include "platform/itemviews/table_view_cell.h"

namespace ui {
class Label;
}

class BizInfoVeh_Cell : public ui::TableViewCell
{
public:
    // The reuse identifier of a card.
    static constexpr char kReuseIdentifier[] = "rid_cell_vehBizInfo";

    explicit BizInfoVeh_Cell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Keeps what JFBJ_TITLE shows now as its design text; the scene calls it once the card is laid
    // out.
    void keepDesignTexts();
    // A card taken for another application shows JFBJ_TITLE's design text again.
    void prepareForReuse() override;

    // Outlets, laid out by the scene.
    ui::Label *YWYY = nullptr;
    ui::Label *JFBJ_TITLE = nullptr;
    ui::Label *HPZL = nullptr;
    ui::Label *HPHM = nullptr;
    ui::Label *SYR = nullptr;
    ui::Label *PZSQYY = nullptr;
    ui::Label *BLSJ = nullptr;
    ui::Label *SHJG = nullptr;
    ui::Label *SLBJ = nullptr;
    ui::Label *JFBJ = nullptr;
    ui::Label *LXDZ = nullptr;
    ui::Label *LXDH = nullptr;

private:
    QString m_payTitleDesignText;
};
