#pragma once
// The item of the menu grids: a picture above a caption.

#include "platform/itemviews/collection_view_cell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

class ImageAndLableCell : public ui::CollectionViewCell
{
public:
    // The reuse identifier of the menus' items.
    static constexpr char kReuseIdentifier[] = "Image_Lable_Cell";

    explicit ImageAndLableCell(const std::string &reuseIdentifier = kReuseIdentifier);

    // Outlets, laid out by the cell itself: the picture and its caption.
    ui::ImageView *img = nullptr;
    ui::Label *label = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();
};
