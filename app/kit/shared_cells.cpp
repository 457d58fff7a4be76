// The shared cells: their subviews and layout.

#include <algorithm>

#include "app/kit/image_and_lable_cell.h"
#include "app/kit/list_cell.h"
#include "app/kit/right_detail_cell.h"
#include "platform/views/font.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {
constexpr double kListInset = 15.0;
constexpr double kMenuPicture = 50.0;
constexpr double kMenuCaption = 20.0;
} // namespace

// The base class is built first, so contentView() already exists when the label is created inside
// it.
List_Cell::List_Cell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), title(new ui::Label(contentView()))
{
    title->setObjectName(QStringLiteral("title"));
    // Starts at 15 and is 320 - 2 * 15 = 290 wide; this class does not recompute it when the cell
    // is resized.
    title->setFrame(QRectF(kListInset, 0, 320 - 2 * kListInset, 44));
}

RightDetailCell::RightDetailCell(const std::string &reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::RightDetail, reuseIdentifier)
{ }

void RightDetailCell::bind(const QString &text)
{
    detailTextLabel()->setText(text);
}

ImageAndLableCell::ImageAndLableCell(const std::string &reuseIdentifier)
    : ui::CollectionViewCell(reuseIdentifier),
      img(new ui::ImageView(contentView())),
      label(new ui::Label(contentView()))
{
    img->setObjectName(QStringLiteral("img"));
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(ui::systemFont(13));
    layoutContent();
}

// The frames are derived from the cell's width and height, so they must be computed again after
// each size change.
void ImageAndLableCell::resizeEvent(QResizeEvent *event)
{
    ui::CollectionViewCell::resizeEvent(event);
    layoutContent();
}

void ImageAndLableCell::layoutContent()
{
    const double w = width();
    // Centres the picture, a gap of 6 and the caption as one block. In a cell 100 high, top is
    // (100 - 50 - 20 - 6) / 2 = 12, so the picture spans 12 to 62 and the caption 68 to 88. Below
    // a height of 76, top stays 0 and the caption runs past the bottom edge.
    const double top = std::max(0.0, (height() - kMenuPicture - kMenuCaption - 6) / 2);
    img->setFrame(QRectF((w - kMenuPicture) / 2, top, kMenuPicture, kMenuPicture));
    label->setFrame(QRectF(0, top + kMenuPicture + 6, w, kMenuCaption));
}
