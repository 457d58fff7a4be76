/*
 * A cell keeps its content view stretched over its whole area and paints a grey background of its
 * own while it is selected.
 */
#include "platform/itemviews/collection_view_cell.h"

#include <QPainter>

namespace ui {

CollectionViewCell::CollectionViewCell(const std::string &reuseIdentifier)
    : m_reuseIdentifier(reuseIdentifier), m_content(new View(this))
{
    setObjectName(QStringLiteral("collectionViewCell"));
    m_content->setObjectName(QStringLiteral("contentView"));
    // The content view already exists here, so a resize caused by this call can size it.
    setFrame(QRectF(0, 0, 90, 100));
}

CollectionViewCell::~CollectionViewCell() = default;

void CollectionViewCell::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void CollectionViewCell::prepareForReuse()
{
    // Goes through the virtual setter, so a subclass's own selection look is reset too.
    setSelected(false);
}

void CollectionViewCell::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    m_content->setFrame(QRectF(0, 0, width(), height()));
}

void CollectionViewCell::paintEvent(QPaintEvent *)
{
    if (m_selected) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(217, 217, 217));
    }
}

} // namespace ui
