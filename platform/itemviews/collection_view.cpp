#include "platform/itemviews/collection_view.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "platform/itemviews/collection_view_cell.h"

namespace ui {

int CollectionViewDataSource::numberOfSectionsInCollectionView(CollectionView*) { return 1; }
void CollectionViewDelegate::collectionViewDidSelectItemAtIndexPath(CollectionView*, const IndexPath&) {}

CollectionView::CollectionView(QWidget* parent) : ScrollView(parent) {
  setObjectName(QStringLiteral("collectionView"));
  setBackgroundColor(Qt::white);
}

CollectionView::~CollectionView() = default;

void CollectionView::setItemSize(const QSizeF& size) {
  m_itemSize = size;
  if (m_loaded) {
    layoutItems();
  }
}

void CollectionView::setSpacing(double spacing) {
  m_spacing = spacing;
  if (m_loaded) {
    layoutItems();
  }
}

void CollectionView::registerPrototype(const std::string& reuseIdentifier, CellFactory factory) {
  m_pool.registerPrototype(reuseIdentifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                           const IndexPath&) {
  if (CollectionViewCell* cell = m_pool.dequeue(reuseIdentifier, contentView())) {
    return cell;
  }
  qWarning().noquote() << "collection has no cell prototype" << QString::fromStdString(reuseIdentifier)
                       << "- a plain cell is used";
  auto* cell = new CollectionViewCell(reuseIdentifier);
  cell->setParent(contentView());
  cell->hide();
  return cell;
}

void CollectionView::reloadData() {
  QPointer<CollectionView> guard(this);
  for (auto& section : m_sections) {
    for (Item& item : section) {
      if (item.cell != nullptr) {
        m_pool.recycle(item.cell);
      }
    }
  }
  m_sections.clear();
  m_selected.reset();
  m_loaded = true;
  if (m_dataSource == nullptr) {
    layoutItems();
    return;
  }
  const int sectionCount = std::max(0, m_dataSource->numberOfSectionsInCollectionView(this));
  std::vector<std::vector<Item>> sections(static_cast<std::size_t>(sectionCount));
  for (int s = 0; s < sectionCount; ++s) {
    const int count = std::max(0, m_dataSource->collectionViewNumberOfItemsInSection(this, s));
    for (int i = 0; i < count; ++i) {
      CollectionViewCell* cell = m_dataSource->collectionViewCellForItemAtIndexPath(this, IndexPath::forItem(i, s));
      if (!guard) {
        return;
      }
      if (cell != nullptr && cell->parentWidget() != contentView()) {
        cell->setParent(contentView());
      }
      sections[static_cast<std::size_t>(s)].push_back(Item{cell, {}});
    }
  }
  m_sections = std::move(sections);
  layoutItems();
}

void CollectionView::layoutItems() {
  const double width = this->width();
  const double itemWidth = std::max(1.0, m_itemSize.width());
  const int columns = std::max(1, static_cast<int>(std::floor((width - m_spacing) / (itemWidth + m_spacing))));
  // Spread the spare width evenly: equal gaps at both edges and between the columns.
  const double gap = std::max(0.0, (width - columns * itemWidth) / (columns + 1));
  double y = m_spacing;
  for (auto& section : m_sections) {
    for (std::size_t i = 0; i < section.size(); ++i) {
      const int column = static_cast<int>(i) % columns;
      if (i > 0 && column == 0) {
        y += m_itemSize.height() + m_spacing;
      }
      Item& item = section[i];
      item.frame = QRectF(gap + column * (itemWidth + gap), y, itemWidth, m_itemSize.height());
      if (item.cell != nullptr) {
        item.cell->setFrame(item.frame);
        item.cell->setSelected(false);
        item.cell->show();
      }
    }
    if (!section.empty()) {
      y += m_itemSize.height() + m_spacing;
    }
  }
  setContentSize(QSizeF(width, y));
}

void CollectionView::ensureLoaded() {
  if (!m_loaded) {
    reloadData();
  }
}

bool CollectionView::valid(const IndexPath& indexPath) const {
  return indexPath.section >= 0 && indexPath.section < static_cast<int>(m_sections.size()) && indexPath.row >= 0 &&
         indexPath.row < static_cast<int>(m_sections[indexPath.section].size());
}

int CollectionView::numberOfSections() {
  ensureLoaded();
  return static_cast<int>(m_sections.size());
}

int CollectionView::numberOfItemsInSection(int section) {
  ensureLoaded();
  return section >= 0 && section < static_cast<int>(m_sections.size()) ? static_cast<int>(m_sections[section].size())
                                                                        : 0;
}

CollectionViewCell* CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  return valid(indexPath) ? m_sections[indexPath.section][indexPath.row].cell : nullptr;
}

QRectF CollectionView::rectForItemAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  return valid(indexPath) ? m_sections[indexPath.section][indexPath.row].frame : QRectF();
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF& point) {
  ensureLoaded();
  for (std::size_t s = 0; s < m_sections.size(); ++s) {
    for (std::size_t i = 0; i < m_sections[s].size(); ++i) {
      if (m_sections[s][i].frame.contains(point)) {
        return IndexPath::forItem(static_cast<int>(i), static_cast<int>(s));
      }
    }
  }
  return std::nullopt;
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
  return m_selected ? std::vector<IndexPath>{*m_selected} : std::vector<IndexPath>{};
}

void CollectionView::userTapItemAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  if (!valid(indexPath)) {
    return;
  }
  if (m_selected && valid(*m_selected)) {
    if (CollectionViewCell* old = m_sections[m_selected->section][m_selected->row].cell) {
      old->setSelected(false);
    }
  }
  m_selected = indexPath;
  if (CollectionViewCell* cell = m_sections[indexPath.section][indexPath.row].cell) {
    cell->setSelected(true);
  }
  if (m_delegate != nullptr) {
    m_delegate->collectionViewDidSelectItemAtIndexPath(this, indexPath);
  }
}

void CollectionView::contentTapped(const QPointF& contentPoint) {
  if (const auto path = indexPathForItemAtPoint(contentPoint)) {
    userTapItemAtIndexPath(*path);
  }
}

void CollectionView::resizeEvent(QResizeEvent* event) {
  ScrollView::resizeEvent(event);
  if (m_loaded) {
    layoutItems();
  }
}

}  // namespace ui
