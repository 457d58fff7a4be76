#include "platform/itemviews/table_view.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>

#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"
#include "platform/itemviews/table_view_cell.h"

namespace ui {
namespace {

constexpr double kTitledFooterHeight = 30;
constexpr double kTitledHeaderHeight = 30;
constexpr double kGroupedGap = 10;
constexpr double kGroupedFirstHeader = 20;

}  // namespace

// ---- data source and delegate defaults ----------------------------------------------------

int TableViewDataSource::numberOfSectionsInTableView(TableView*) { return 1; }
QString TableViewDataSource::tableViewTitleForHeaderInSection(TableView*, int) { return {}; }
QString TableViewDataSource::tableViewTitleForFooterInSection(TableView*, int) { return {}; }

double TableViewDelegate::tableViewHeightForRowAtIndexPath(TableView* tableView, const IndexPath&) {
  return tableView->rowHeight();
}
void TableViewDelegate::tableViewDidSelectRowAtIndexPath(TableView*, const IndexPath&) {}
void TableViewDelegate::tableViewDidDeselectRowAtIndexPath(TableView*, const IndexPath&) {}

// ---- table ----------------------------------------------------------------------------------

TableView::TableView(TableViewStyle style, QWidget* parent)
    : ScrollView(parent), m_style(style), m_rowHeight(metrics::kDefaultRowHeight) {
  setObjectName(QStringLiteral("tableView"));
  setBackgroundColor(style == TableViewStyle::Grouped ? QColor(239, 239, 244) : QColor(Qt::white));
}

TableView::~TableView() = default;

void TableView::registerPrototype(const std::string& reuseIdentifier, CellFactory factory) {
  m_pool.registerPrototype(reuseIdentifier, std::move(factory));
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier) {
  return m_pool.dequeue(reuseIdentifier, contentView());
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier, const IndexPath&) {
  if (TableViewCell* cell = dequeueReusableCellWithIdentifier(reuseIdentifier)) {
    return cell;
  }
  qWarning().noquote() << "table has no cell prototype" << QString::fromStdString(reuseIdentifier)
                       << "- a default cell is used";
  auto* cell = new TableViewCell(TableViewCellStyle::Default, reuseIdentifier);
  cell->setParent(contentView());
  cell->hide();
  return cell;
}

void TableView::setStaticSections(std::vector<StaticSection> sections) {
  for (const StaticSection& section : m_static) {
    for (TableViewCell* cell : section.cells) {
      bool kept = false;
      for (const StaticSection& next : sections) {
        kept = kept || std::find(next.cells.begin(), next.cells.end(), cell) != next.cells.end();
      }
      if (!kept && cell != nullptr) {
        cell->deleteLater();
      }
    }
  }
  m_static = std::move(sections);
  for (StaticSection& section : m_static) {
    section.cells.erase(std::remove(section.cells.begin(), section.cells.end(), nullptr), section.cells.end());
    for (TableViewCell* cell : section.cells) {
      cell->setParent(contentView());
      cell->hide();
    }
  }
  m_loaded = false;
}

bool TableView::isStaticCell(const TableViewCell* cell) const {
  for (const StaticSection& section : m_static) {
    if (std::find(section.cells.begin(), section.cells.end(), cell) != section.cells.end()) {
      return true;
    }
  }
  return false;
}

void TableView::reloadData() {
  QPointer<TableView> guard(this);
  // Shown cells go back to their pools in row order, so the next reload hands them out again in
  // the same order.
  for (Section& section : m_sections) {
    for (Row& row : section.rows) {
      TableViewCell* cell = row.cell;
      if (cell == nullptr) {
        continue;
      }
      cell->hide();
      if (isStaticCell(cell)) {
        continue;
      }
      if (cell->reuseIdentifier().empty()) {
        cell->deleteLater();
      } else {
        m_pool.recycle(cell);
      }
    }
    delete section.header;
    delete section.footer;
  }
  m_sections.clear();
  m_selected.clear();
  m_loaded = true;

  const bool useStatic = m_dataSource == nullptr;
  const int sectionCount = std::max(
      0, useStatic ? static_cast<int>(m_static.size()) : m_dataSource->numberOfSectionsInTableView(this));
  std::vector<Section> sections(static_cast<std::size_t>(sectionCount));
  for (int s = 0; s < sectionCount && guard; ++s) {
    Section& section = sections[static_cast<std::size_t>(s)];
    const int rowCount =
        std::max(0, useStatic ? static_cast<int>(m_static[s].cells.size()) : m_dataSource->tableViewNumberOfRowsInSection(this, s));
    section.headerTitle = useStatic ? m_static[s].headerTitle : m_dataSource->tableViewTitleForHeaderInSection(this, s);
    section.footerTitle = useStatic ? m_static[s].footerTitle : m_dataSource->tableViewTitleForFooterInSection(this, s);
    section.rows.resize(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < rowCount && guard; ++r) {
      const IndexPath path{s, r};
      TableViewCell* cell = useStatic ? m_static[s].cells[r] : m_dataSource->tableViewCellForRowAtIndexPath(this, path);
      if (!guard) {
        return;
      }
      if (cell == nullptr) {
        cell = new TableViewCell();
      }
      if (cell->parentWidget() != contentView()) {
        cell->setParent(contentView());
      }
      Row& row = section.rows[static_cast<std::size_t>(r)];
      row.cell = cell;
      double height = m_rowHeight;
      if (m_delegate != nullptr) {
        height = m_delegate->tableViewHeightForRowAtIndexPath(this, path);
      } else if (cell->preferredHeight() > 0) {
        height = cell->preferredHeight();
      }
      row.height = std::max(0.0, height);
    }
  }
  if (!guard) {
    return;
  }
  m_sections = std::move(sections);
  for (Section& section : m_sections) {
    for (Row& row : section.rows) {
      row.cell->setSelected(false, false);
    }
  }
  layoutRows();
}

void TableView::layoutRows() {
  const double width = this->width();
  double y = 0;
  for (std::size_t s = 0; s < m_sections.size(); ++s) {
    Section& section = m_sections[s];
    section.top = y;
    if (!section.headerTitle.isEmpty()) {
      section.headerHeight = kTitledHeaderHeight;
    } else if (m_style == TableViewStyle::Grouped) {
      section.headerHeight = s == 0 ? kGroupedFirstHeader : kGroupedGap;
    } else {
      section.headerHeight = 0;
    }
    if (!section.footerTitle.isEmpty()) {
      section.footerHeight = kTitledFooterHeight;
    } else {
      section.footerHeight = m_style == TableViewStyle::Grouped ? kGroupedGap : 0;
    }
    if (!section.headerTitle.isEmpty()) {
      if (section.header == nullptr) {
        section.header = new Label(contentView());
        section.header->setObjectName(QStringLiteral("sectionHeader"));
        section.header->setTextColor(QColor(109, 109, 114));
      }
      section.header->setText(section.headerTitle);
      section.header->setFrame(QRectF(15, y, width - 30, section.headerHeight));
      section.header->show();
    }
    y += section.headerHeight;
    for (Row& row : section.rows) {
      row.top = y;
      row.cell->setFrame(QRectF(0, y, width, row.height));
      row.cell->setVisible(row.height > 0);
      y += row.height;
    }
    if (!section.footerTitle.isEmpty()) {
      if (section.footer == nullptr) {
        section.footer = new Label(contentView());
        section.footer->setObjectName(QStringLiteral("sectionFooter"));
        section.footer->setTextColor(QColor(109, 109, 114));
        section.footer->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      }
      section.footer->setText(section.footerTitle);
      section.footer->setFrame(QRectF(15, y, width - 30, section.footerHeight));
      section.footer->show();
    }
    y += section.footerHeight;
  }
  setContentSize(QSizeF(width, y));
}

void TableView::ensureLoaded() {
  if (!m_loaded) {
    reloadData();
  }
}

int TableView::numberOfSections() {
  ensureLoaded();
  return static_cast<int>(m_sections.size());
}

int TableView::numberOfRowsInSection(int section) {
  ensureLoaded();
  if (section < 0 || section >= static_cast<int>(m_sections.size())) {
    return 0;
  }
  return static_cast<int>(m_sections[section].rows.size());
}

bool TableView::validIndexPath(const IndexPath& indexPath) const {
  return indexPath.section >= 0 && indexPath.section < static_cast<int>(m_sections.size()) && indexPath.row >= 0 &&
         indexPath.row < static_cast<int>(m_sections[indexPath.section].rows.size());
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  return validIndexPath(indexPath) ? m_sections[indexPath.section].rows[indexPath.row].cell : nullptr;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) {
  ensureLoaded();
  for (std::size_t s = 0; s < m_sections.size(); ++s) {
    for (std::size_t r = 0; r < m_sections[s].rows.size(); ++r) {
      if (m_sections[s].rows[r].cell == cell) {
        return IndexPath{static_cast<int>(s), static_cast<int>(r)};
      }
    }
  }
  return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF& point) {
  ensureLoaded();
  if (point.x() < 0 || point.x() >= width()) {
    return std::nullopt;
  }
  for (std::size_t s = 0; s < m_sections.size(); ++s) {
    for (std::size_t r = 0; r < m_sections[s].rows.size(); ++r) {
      const Row& row = m_sections[s].rows[r];
      if (point.y() >= row.top && point.y() < row.top + row.height) {
        return IndexPath{static_cast<int>(s), static_cast<int>(r)};
      }
    }
  }
  return std::nullopt;
}

QRectF TableView::rectForSection(int section) {
  ensureLoaded();
  if (section < 0 || section >= static_cast<int>(m_sections.size())) {
    return {};
  }
  const Section& s = m_sections[section];
  double height = s.headerHeight + s.footerHeight;
  for (const Row& row : s.rows) {
    height += row.height;
  }
  return QRectF(0, s.top, width(), height);
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  if (!validIndexPath(indexPath)) {
    return {};
  }
  const Row& row = m_sections[indexPath.section].rows[indexPath.row];
  return QRectF(0, row.top, width(), row.height);
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const QRectF& rect) {
  ensureLoaded();
  std::vector<IndexPath> paths;
  if (rect.isEmpty()) {
    return paths;
  }
  for (std::size_t s = 0; s < m_sections.size(); ++s) {
    for (std::size_t r = 0; r < m_sections[s].rows.size(); ++r) {
      const Row& row = m_sections[s].rows[r];
      if (row.height > 0 && row.top < rect.bottom() && row.top + row.height > rect.top()) {
        paths.push_back(IndexPath{static_cast<int>(s), static_cast<int>(r)});
      }
    }
  }
  return paths;
}

QString TableView::footerTitleForSection(int section) {
  ensureLoaded();
  if (section < 0 || section >= static_cast<int>(m_sections.size())) {
    return {};
  }
  return m_sections[section].footerTitle;
}

// ---- selection ------------------------------------------------------------------------------

void TableView::setAllowsMultipleSelection(bool allows) {
  m_multiple = allows;
  if (!allows && m_selected.size() > 1) {
    const IndexPath keep = *m_selected.rbegin();
    for (const IndexPath& path : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
      if (path != keep) {
        deselectRowAtIndexPath(path, false);
      }
    }
  }
}

void TableView::showSelection(const IndexPath& indexPath, bool selected) {
  if (TableViewCell* cell = validIndexPath(indexPath) ? m_sections[indexPath.section].rows[indexPath.row].cell : nullptr) {
    cell->setSelected(selected, false);
  }
}

void TableView::selectRowAtIndexPath(const IndexPath& indexPath, bool, TableViewScrollPosition) {
  ensureLoaded();
  if (!validIndexPath(indexPath)) {
    return;
  }
  if (!m_multiple) {
    for (const IndexPath& other : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
      if (other != indexPath) {
        m_selected.erase(other);
        showSelection(other, false);
      }
    }
  }
  m_selected.insert(indexPath);
  showSelection(indexPath, true);
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool) {
  ensureLoaded();
  if (m_selected.erase(indexPath) != 0) {
    showSelection(indexPath, false);
  }
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (m_selected.empty()) {
    return std::nullopt;
  }
  return *m_selected.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
  return std::vector<IndexPath>(m_selected.begin(), m_selected.end());
}

void TableView::userTapRowAtIndexPath(const IndexPath& indexPath) {
  ensureLoaded();
  if (!m_allowsSelection || !validIndexPath(indexPath)) {
    return;
  }
  QPointer<TableView> guard(this);
  if (m_multiple && m_selected.count(indexPath) != 0) {
    deselectRowAtIndexPath(indexPath, false);
    if (m_delegate != nullptr) {
      m_delegate->tableViewDidDeselectRowAtIndexPath(this, indexPath);
    }
    return;
  }
  if (!m_multiple) {
    for (const IndexPath& other : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
      if (other == indexPath || !guard) {
        continue;
      }
      deselectRowAtIndexPath(other, false);
      if (m_delegate != nullptr) {
        m_delegate->tableViewDidDeselectRowAtIndexPath(this, other);
      }
    }
    if (!guard) {
      return;
    }
  }
  m_selected.insert(indexPath);
  showSelection(indexPath, true);
  if (TableViewCell* cell = m_sections[indexPath.section].rows[indexPath.row].cell) {
    cell->fireSegueTrigger();
  }
  if (guard && m_delegate != nullptr) {
    m_delegate->tableViewDidSelectRowAtIndexPath(this, indexPath);
  }
}

// ---- input ----------------------------------------------------------------------------------

void TableView::contentTapped(const QPointF& contentPoint) {
  if (const auto path = indexPathForRowAtPoint(contentPoint)) {
    userTapRowAtIndexPath(*path);
  }
}

void TableView::resizeEvent(QResizeEvent* event) {
  ScrollView::resizeEvent(event);
  if (m_loaded) {
    layoutRows();
  }
}

}  // namespace ui
