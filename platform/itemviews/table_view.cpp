/*
 * Shows a table of which only the rows near the view have cells, or a fixed set of static cells
 * when there is no data source. A reload reads section shapes into the layout just far enough to
 * fill the view; scrolling, queries and layoutRows read further sections when they need them.
 * layoutRows then releases the cells that left the span and takes cells for the rows that entered
 * it. Data source and delegate calls may reload or destroy the table, so a QPointer is tested
 * after them, and m_generation tells an outer read that a reload has overtaken it.
 */
#include "platform/itemviews/table_view.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>
#include <limits>

#include "platform/itemviews/table_view_cell.h"
#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"

namespace ui {
namespace {

constexpr double kTitledFooterHeight = 30;
constexpr double kTitledHeaderHeight = 30;
// Used for an untitled header and an untitled footer alike, so two untitled neighbours stand 10 +
// 10 = 20 apart.
constexpr double kGroupedGap = 10;
constexpr double kGroupedFirstHeader = 20;
// Below every content: reading sections down to it reads them all.
constexpr double kEverything = std::numeric_limits<double>::infinity();

} // namespace

// ---- data source and delegate defaults ----------------------------------------------------

int TableViewDataSource::numberOfSectionsInTableView(TableView *)
{
    return 1;
}
QString TableViewDataSource::tableViewTitleForHeaderInSection(TableView *, int)
{
    return {};
}
QString TableViewDataSource::tableViewTitleForFooterInSection(TableView *, int)
{
    return {};
}

// A delegate that cares only about selection thus keeps the table's own row height.
double TableViewDelegate::tableViewHeightForRowAtIndexPath(TableView *tableView, const IndexPath &)
{
    return tableView->rowHeight();
}
void TableViewDelegate::tableViewDidSelectRowAtIndexPath(TableView *, const IndexPath &) { }
void TableViewDelegate::tableViewDidDeselectRowAtIndexPath(TableView *, const IndexPath &) { }

// ---- table ----------------------------------------------------------------------------------

TableView::TableView(TableViewStyle style, QWidget *parent)
    : ScrollView(parent), m_style(style), m_rowHeight(metrics::kDefaultRowHeight)
{
    setObjectName(QStringLiteral("tableView"));
    setBackgroundColor(style == TableViewStyle::Grouped ? QColor(239, 239, 244) : QColor(Qt::white));
}

TableView::~TableView() = default;

void TableView::registerPrototype(const std::string &reuseIdentifier, CellFactory factory)
{
    m_pool.registerPrototype(reuseIdentifier, std::move(factory));
}

TableViewCell *TableView::dequeueReusableCellWithIdentifier(const std::string &reuseIdentifier)
{
    return m_pool.dequeue(reuseIdentifier, contentView());
}

// Unlike the overload without a path, this does not give up when there is neither a free cell nor
// a prototype. The default cell carries the identifier asked for, so once released it can serve
// the next request for it.
TableViewCell *TableView::dequeueReusableCellWithIdentifier(const std::string &reuseIdentifier, const IndexPath &)
{
    if (TableViewCell *cell = dequeueReusableCellWithIdentifier(reuseIdentifier)) {
        return cell;
    }
    qWarning().noquote() << "table has no cell prototype" << QString::fromStdString(reuseIdentifier)
                         << "- a default cell is used";
    auto *cell = new TableViewCell(TableViewCellStyle::Default, reuseIdentifier);
    cell->setParent(contentView());
    cell->hide();
    return cell;
}

void TableView::setStaticSections(std::vector<StaticSection> sections)
{
    // Cells placed so far leave the content before the old static cells may go.
    releaseAllCells();
    // A cell that also appears in the new sections lives on. The others go by deleteLater, so code
    // of theirs that is still running can finish first.
    for (const StaticSection &section : m_static) {
        for (TableViewCell *cell : section.cells) {
            bool kept = false;
            for (const StaticSection &next : sections) {
                kept = kept || std::find(next.cells.begin(), next.cells.end(), cell) != next.cells.end();
            }
            if (!kept && cell != nullptr) {
                cell->deleteLater();
            }
        }
    }
    m_static = std::move(sections);
    // Null entries are dropped before the cells are used, and the rows after them move up.
    for (StaticSection &section : m_static) {
        section.cells.erase(std::remove(section.cells.begin(), section.cells.end(), nullptr), section.cells.end());
        for (TableViewCell *cell : section.cells) {
            cell->setParent(contentView());
            cell->hide();
        }
    }
    // Nothing is read here: the next query reloads through ensureLoaded, and until then scrolling
    // and resizing place no rows.
    m_loaded = false;
}

// Searches the static sections themselves, so the answer follows m_static at the time of the call.
// That is why setStaticSections releases its cells before it replaces them.
bool TableView::isStaticCell(const TableViewCell *cell) const
{
    for (const StaticSection &section : m_static) {
        if (std::find(section.cells.begin(), section.cells.end(), cell) != section.cells.end()) {
            return true;
        }
    }
    return false;
}

// ---- loading --------------------------------------------------------------------------------

double TableView::headerHeightFor(int section, const QString &title) const
{
    // A title decides the height in either style. Without one, a plain table has no header at all,
    // while a grouped one leaves 20 above its first section and 10 above the others.
    if (!title.isEmpty()) {
        return kTitledHeaderHeight;
    }
    if (m_style == TableViewStyle::Grouped) {
        return section == 0 ? kGroupedFirstHeader : kGroupedGap;
    }
    return 0;
}

double TableView::footerHeightFor(const QString &title) const
{
    if (!title.isEmpty()) {
        return kTitledFooterHeight;
    }
    return m_style == TableViewStyle::Grouped ? kGroupedGap : 0;
}

// Reads section `s` over `shape`, which on entry holds the shape to compare with, and sets
// `unchanged` when it came out equal. With `cells` the cell of each row is taken too. False means
// that the table was destroyed during a call, and then no member may be touched; a reload during a
// call is left for the caller to notice through m_generation.
bool TableView::readSection(int s, const QPointer<TableView> &guard, TableSectionShape &shape,
    std::vector<TableViewCell *> *cells, bool &unchanged)
{
    const bool useStatic = m_dataSource == nullptr;
    const int rowCount = std::max(0,
        useStatic ? static_cast<int>(m_static[s].cells.size()) : m_dataSource->tableViewNumberOfRowsInSection(this, s));
    if (!guard) {
        return false;
    }
    QString header = useStatic ? m_static[s].headerTitle : m_dataSource->tableViewTitleForHeaderInSection(this, s);
    QString footer = useStatic ? m_static[s].footerTitle : m_dataSource->tableViewTitleForFooterInSection(this, s);
    if (!guard) {
        return false;
    }
    TableSectionRewrite rewrite(shape);
    // Both heights depend on whether there is a title, so they are worked out before the titles
    // are moved away.
    const double headerHeight = headerHeightFor(s, header);
    const double footerHeight = footerHeightFor(footer);
    rewrite.setHeader(std::move(header), headerHeight);
    rewrite.setFooter(std::move(footer), footerHeight);
    for (int r = 0; r < rowCount; ++r) {
        const IndexPath path {s, r};
        TableViewCell *cell = nullptr;
        if (cells != nullptr) {
            // A static table has every cell at hand: take it now, it may say its own height.
            cell = useStatic ? m_static[s].cells[r] : m_dataSource->tableViewCellForRowAtIndexPath(this, path);
            if (!guard) {
                return false;
            }
            if (cell == nullptr) {
                cell = new TableViewCell();
            }
            // setParent also hides a widget, so it is called only when the parent really changes.
            if (cell->parentWidget() != contentView()) {
                cell->setParent(contentView());
            }
            cells->push_back(cell);
        }
        // The delegate's height comes first, then the cell's own if positive, then the table's. A
        // cell is known here only when `cells` was given, so a row read without one cannot have
        // its own height considered.
        double height = m_rowHeight;
        if (m_delegate != nullptr) {
            height = m_delegate->tableViewHeightForRowAtIndexPath(this, path);
            if (!guard) {
                return false;
            }
        } else if (cell != nullptr && cell->preferredHeight() > 0) {
            height = cell->preferredHeight();
        }
        // A negative height counts as 0, which makes a row that exists but is never shown.
        rewrite.addRow(std::max(0.0, height));
    }
    // Needed even where `unchanged` is ignored, because it cuts surplus old rows: over a shape of
    // 5 equal rows, a section of 3 is trimmed to 3 here and reported as changed.
    unchanged = rewrite.finish();
    return true;
}

// A static cell is only hidden, as m_static still lists it. A cell without an identifier could not
// be asked for again, so it is deleted instead of pooled.
void TableView::releaseCell(TableViewCell *cell)
{
    cell->hide();
    if (isStaticCell(cell)) {
        return;
    }
    if (cell->reuseIdentifier().empty()) {
        cell->deleteLater();
    } else {
        m_pool.recycle(cell);
    }
}

void TableView::releaseAllCells()
{
    // Shown cells go back to their pools in row order, so the next rows get them in that order.
    m_live.releaseAll([this](TableViewCell *cell) { releaseCell(cell); });
    // Title labels are kept for titleLabel to hand out again.
    for (auto *titles : {&m_headers, &m_footers}) {
        for (const auto &[section, label] : *titles) {
            label->hide();
            (titles == &m_headers ? m_freeHeaders : m_freeFooters).push_back(label);
        }
        titles->clear();
    }
}

// Reads on from the last section read until section `through` is included and the content reaches
// past `below`. A `through` of -1 asks for no particular section, and an infinite `below` is never
// passed, so it reads to the end. False means that the table was destroyed.
bool TableView::readSections(int through, double below)
{
    through = std::min(through, m_sectionCount - 1);
    const auto enough = [&] { return m_layout.sectionCount() > through && m_layout.contentHeight() > below; };
    // A call made from inside a read returns at once with true, though the section asked for may
    // still be unread. Callers therefore check the layout as well, as validIndexPath does.
    if (m_reading || allSectionsRead() || enough()) {
        return true;
    }
    QPointer<TableView> guard(this);
    const unsigned generation = m_generation;
    m_reading = true;
    // A static table takes every cell now; a dynamic one only those of the rows in view.
    const bool allRows = hasStaticContent();
    std::vector<TableViewCell *> cells;
    // Each section is read over the shape of the one before it; an equal one lengthens its run.
    const int first = m_layout.sectionCount();
    TableSectionShape shape = first > 0 ? m_layout.shape(first - 1) : TableSectionShape {};
    for (int s = first; s < m_sectionCount && !enough(); ++s) {
        cells.clear();
        bool unchanged = false;
        if (!readSection(s, guard, shape, allRows ? &cells : nullptr, unchanged)) {
            return false;
        }
        if (generation != m_generation) {
            break; // the data source reloaded the table meanwhile: that reload read what it needed
        }
        // The first section of all is compared with an empty shape, so one without rows, titles or
        // gaps comes out unchanged although there is no section to repeat yet.
        if (unchanged && m_layout.sectionCount() > 0) {
            m_layout.repeatLastSection();
        } else {
            m_layout.appendSection(shape);
        }
        // Cells become live only after their section is in the layout, so each live path has a
        // position.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            m_live.put(IndexPath {s, static_cast<int>(c)}, cells[c]);
        }
    }
    m_reading = false;
    setContentSize(QSizeF(width(), m_layout.contentHeight()));
    return true;
}

// Starts over: cells, layout and selection are dropped before the data source is asked for
// anything.
void TableView::reloadData()
{
    QPointer<TableView> guard(this);
    releaseAllCells();
    m_layout.clear();
    m_selected.clear();
    // Set before the first call out, so a query from the data source does not start another reload
    // through ensureLoaded.
    m_loaded = true;
    // A reload from inside a read must do its own reading, which this flag would prevent. The new
    // generation makes the interrupted read drop its result.
    m_reading = false;
    ++m_generation;

    const bool useStatic = m_dataSource == nullptr;
    m_sectionCount
        = std::max(0, useStatic ? static_cast<int>(m_static.size()) : m_dataSource->numberOfSectionsInTableView(this));
    if (!guard) {
        return;
    }
    // A static table is read whole; a dynamic one as far as layoutRows will place rows.
    const double below
        = hasStaticContent() ? kEverything : contentOffset().y() + height() + std::max(0.0, height() / 2.0);
    // With a view 600 high at offset 0, `below` is 900: untitled plain sections of three rows of
    // 44 are 132 each, so reading stops after the seventh, at 924.
    if (!readSections(hasStaticContent() ? m_sectionCount : -1, below)) {
        return;
    }
    // The selection is gone, but static cells outlive a reload and could still show it.
    for (TableViewCell *cell : m_live.cells()) {
        cell->setSelected(false, false);
    }
    // readSections sets no size when it finds nothing to read, as in a table without sections.
    setContentSize(QSizeF(width(), m_layout.contentHeight()));
    // Fewer rows than before: come back into the content rather than show an empty view (outside
    // a drag, which settles by itself). An offset in the range of the sections read so far is in
    // the whole range (the others only lengthen the content), so those need not be read for it.
    const QPointF offset = contentOffset();
    if (!allSectionsRead() && !isDragging() && inRangeOfReadSections(offset)) {
        layoutRows();
        return;
    }
    setContentOffset(offset);
    // A changed offset has the rows laid out through contentOffsetDidChange; an unchanged one
    // leaves that to be done here.
    if (contentOffset() == offset)
        layoutRows();
}

// The flag keeps contentSizeNeeded from reading the remaining sections while the maximum is worked
// out, so the range is that of the part already read. Both ends of the range count as inside.
bool TableView::inRangeOfReadSections(const QPointF &offset)
{
    m_rangeFromReadPart = true;
    const QPointF maximum = maximumContentOffset();
    m_rangeFromReadPart = false;
    const QPointF minimum = minimumContentOffset();
    return offset.x() >= minimum.x() && offset.x() <= maximum.x() && offset.y() >= minimum.y()
        && offset.y() <= maximum.y();
}

// Reads all remaining sections, since the full height is not known before that.
void TableView::contentSizeNeeded()
{
    if (m_loaded && !m_rangeFromReadPart) {
        readSections(m_sectionCount, kEverything);
    }
}

// Takes in `count` sections that the data source has already added at `section`, keeping live
// cells, selection and titles. Whenever the numbers do not fit, or there is no layout to extend,
// it falls back on a full reload, which drops the selection.
void TableView::insertSections(int section, int count)
{
    if (!m_loaded || hasStaticContent() || m_dataSource == nullptr) {
        reloadData();
        return;
    }
    QPointer<TableView> guard(this);
    const int before = m_sectionCount;
    const int expected = m_dataSource->numberOfSectionsInTableView(this);
    if (!guard) {
        return;
    }
    // The header of a grouped table's first section differs from the others': a new first
    // section changes the old one's, so read everything again.
    const bool newFirstGrouped = m_style == TableViewStyle::Grouped && section == 0 && before > 0;
    // With 5 sections before and a count of 2, the data source must now report exactly 7.
    if (count < 0 || section < 0 || section > before || expected != before + count || newFirstGrouped) {
        reloadData();
        return;
    }
    m_sectionCount += count;
    // With 8 of 100 sections read, an insertion at 8 or at 50 touches nothing in the layout. When
    // all 100 are read, one at 100 is an append and goes on below.
    if (section > m_layout.sectionCount() || (section == m_layout.sectionCount() && section < before)) {
        // Among the sections not read yet: they are read with those, when needed.
        layoutRows();
        return;
    }
    // Each new section is read over an empty shape and without taking cells. Equal neighbours are
    // merged later by the layout, so `unchanged` is not used.
    std::vector<TableSectionShape> shapes(static_cast<std::size_t>(count));
    const unsigned generation = m_generation;
    m_reading = true;
    for (int i = 0; i < count; ++i) {
        bool unchanged = false;
        if (!readSection(section + i, guard, shapes[static_cast<std::size_t>(i)], nullptr, unchanged)) {
            return;
        }
        // The shapes read so far belong to the old state and are dropped; the reload has already
        // reset m_reading.
        if (generation != m_generation) {
            return; // the data source reloaded the table meanwhile
        }
    }
    m_reading = false;
    m_layout.insertSections(section, shapes);
    m_live.shiftSections(section, count);
    // Everything keyed by section must shift together with the layout. After inserting 2 sections
    // at 3, a selected row 1 of section 3 is row 1 of section 5, while section 2 keeps its number.
    std::set<IndexPath> selected;
    for (const IndexPath &path : m_selected) {
        selected.insert(path.section >= section ? IndexPath {path.section + count, path.row} : path);
    }
    m_selected = std::move(selected);
    for (auto *titles : {&m_headers, &m_footers}) {
        // Built as a new map, because moving keys in place could overwrite a label not yet moved.
        std::map<int, Label *> moved;
        for (const auto &[s, label] : *titles) {
            moved[s >= section ? s + count : s] = label;
        }
        *titles = std::move(moved);
    }
    setContentSize(QSizeF(width(), m_layout.contentHeight()));
    layoutRows();
}

// ---- placing rows ---------------------------------------------------------------------------

void TableView::place(const IndexPath &indexPath, TableViewCell *cell)
{
    const double height = m_layout.rowHeight(indexPath);
    cell->setFrame(QRectF(0, m_layout.rowTop(indexPath), width(), height));
    // A row of height 0 keeps its cell but stays out of sight.
    cell->setVisible(height > 0);
}

// Gives the live cell of a row, or obtains one, makes it live and places it. The path must be
// valid on entry. Null can mean that the table was destroyed, but also that a reload removed the
// row and no cell was supplied, so callers that must know test their own guard.
TableViewCell *TableView::materialize(const IndexPath &indexPath)
{
    if (TableViewCell *cell = m_live.find(indexPath)) {
        return cell;
    }
    QPointer<TableView> guard(this);
    TableViewCell *cell = m_dataSource != nullptr ? m_dataSource->tableViewCellForRowAtIndexPath(this, indexPath)
                                                  : m_static[indexPath.section].cells[indexPath.row];
    if (!guard) {
        return nullptr;
    }
    if (!validIndexPath(indexPath)) {
        return cell; // the data source reloaded the table meanwhile
    }
    if (cell == nullptr) {
        cell = new TableViewCell();
    }
    if (cell->parentWidget() != contentView()) {
        cell->setParent(contentView());
    }
    // Selection is kept by path and not by cell, so a reused cell must be given the state of its
    // new row.
    cell->setSelected(m_selected.count(indexPath) != 0, false);
    m_live.put(indexPath, cell);
    place(indexPath, cell);
    return cell;
}

// Headers and footers have separate free lists because their alignment and object name are set
// only once, when the label is made.
Label *TableView::titleLabel(bool footer)
{
    std::vector<Label *> &free = footer ? m_freeFooters : m_freeHeaders;
    if (!free.empty()) {
        Label *label = free.back();
        free.pop_back();
        return label;
    }
    auto *label = new Label(contentView());
    label->setObjectName(footer ? QStringLiteral("sectionFooter") : QStringLiteral("sectionHeader"));
    label->setTextColor(QColor(109, 109, 114));
    if (footer) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return label;
}

// Moves the labels still needed into new maps and takes further ones from titleLabel. What is left
// in the old maps has gone out of the span and is hidden for reuse.
void TableView::placeTitles(double top, double bottom)
{
    std::map<int, Label *> headers;
    std::map<int, Label *> footers;
    const double width = this->width();
    m_layout.forEachSectionIn(top, bottom, [&](int s, double sectionTop) {
        const TableSectionShape &shape = m_layout.shape(s);
        const auto show = [&](bool footer, const QString &title, double y, double height) {
            std::map<int, Label *> &shown = footer ? m_footers : m_headers;
            Label *label = nullptr;
            // A section that stays in the span keeps its label; erasing the entry marks it as
            // still in use.
            if (const auto it = shown.find(s); it != shown.end()) {
                label = it->second;
                shown.erase(it);
            } else {
                label = titleLabel(footer);
            }
            label->setText(title);
            // Inset by 15 on both sides: a table 320 wide gives a label of 290.
            label->setFrame(QRectF(15, y, width - 30, height));
            label->show();
            (footer ? footers : headers)[s] = label;
        };
        if (!shape.headerTitle.isEmpty()) {
            show(false, shape.headerTitle, sectionTop, shape.headerHeight);
        }
        if (!shape.footerTitle.isEmpty()) {
            show(true, shape.footerTitle, sectionTop + shape.headerHeight + shape.rowsHeight(), shape.footerHeight);
        }
    });
    for (auto *titles : {&m_headers, &m_footers}) {
        for (const auto &[s, label] : *titles) {
            label->hide();
            (titles == &m_headers ? m_freeHeaders : m_freeFooters).push_back(label);
        }
    }
    m_headers = std::move(headers);
    m_footers = std::move(footers);
}

// Brings cells and titles in line with the current offset and layout. A nested call only asks for
// another pass, so the cells are never rearranged while an outer pass is working on them.
void TableView::layoutRows()
{
    if (m_layingOut) {
        m_layoutAgain = true; // a data source that scrolled or reloaded while asked for a cell
        return;
    }
    QPointer<TableView> guard(this);
    m_layingOut = true;
    do {
        m_layoutAgain = false;
        if (hasStaticContent()) {
            // Static cells all stay in the content: they hold the screen's fields.
            for (const auto &[path, cell] : m_live.entries()) {
                place(path, cell);
            }
            // The span ends past the content, so the titles of all sections are placed as well.
            placeTitles(0, m_layout.contentHeight() + 1);
            // In a do loop this goes on to the condition, so a further pass that was asked for
            // still takes place.
            continue;
        }
        // The rows in view and a margin of half a view above and below.
        const double margin = std::max(0.0, height() / 2.0);
        // With offset 1000 and height 600 the margin is 300, and rows between 700 and 1900 get
        // cells.
        const double top = contentOffset().y() - margin;
        const double bottom = contentOffset().y() + height() + margin;
        if (!readBelow(bottom)) {
            return;
        }
        std::vector<IndexPath> wanted;
        m_layout.forEachRowIn(top, bottom, [&](const IndexPath &path, double, double) { wanted.push_back(path); });
        // The paths were collected in ascending order, which the binary search relies on.
        // Releasing comes before new cells are taken, so the rows scrolling in can reuse those
        // scrolling out.
        m_live.releaseUnless(
            [&](const IndexPath &path) { return std::binary_search(wanted.begin(), wanted.end(), path); },
            [this](TableViewCell *cell) { releaseCell(cell); });
        for (const IndexPath &path : wanted) {
            if (TableViewCell *cell = m_live.find(path)) {
                place(path, cell);
            } else if (materialize(path) == nullptr && !guard) {
                return;
            }
            // The remaining paths may no longer exist after a reload, so the pass is cut short and
            // begun again.
            if (m_layoutAgain) {
                break;
            }
        }
        placeTitles(top, bottom);
    } while (m_layoutAgain && guard);
    // After destruction there is no flag left to reset.
    if (guard) {
        m_layingOut = false;
    }
}

void TableView::ensureLoaded()
{
    if (!m_loaded) {
        reloadData();
    }
}

int TableView::numberOfSections()
{
    ensureLoaded();
    return m_sectionCount;
}

// May ask the data source about all unread sections up to this one. A section out of range has 0
// rows.
int TableView::numberOfRowsInSection(int section)
{
    ensureLoaded();
    if (section < 0 || section >= m_sectionCount || !readThrough(section)) {
        return 0;
    }
    return m_layout.rowCount(section);
}

bool TableView::validIndexPath(const IndexPath &indexPath)
{
    // The section is checked against the full count first, then read, and only then is the row
    // looked up, as the layout knows just the sections read so far.
    return indexPath.section >= 0 && indexPath.section < m_sectionCount && readThrough(indexPath.section)
        && m_layout.isValid(indexPath);
}

// Also makes a cell for a row out of view. In a table with a data source, the next layout pass
// releases it again.
TableViewCell *TableView::cellForRowAtIndexPath(const IndexPath &indexPath)
{
    ensureLoaded();
    return validIndexPath(indexPath) ? materialize(indexPath) : nullptr;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell)
{
    ensureLoaded();
    return m_live.pathOf(cell);
}

// These are all live cells, including those in the margin around the view, so there can be more of
// them than indexPathsForVisibleRows gives paths.
std::vector<TableViewCell *> TableView::visibleCells()
{
    ensureLoaded();
    return m_live.cells();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows()
{
    ensureLoaded();
    return indexPathsForRowsInRect(bounds());
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF &point)
{
    ensureLoaded();
    // The left edge belongs to the table and the right edge does not. The sections down to the
    // point must be read before it can be looked up.
    if (point.x() < 0 || point.x() >= width() || !readBelow(point.y())) {
        return std::nullopt;
    }
    return m_layout.rowAt(point.y());
}

QRectF TableView::rectForSection(int section)
{
    ensureLoaded();
    if (section < 0 || section >= m_sectionCount || !readThrough(section)) {
        return {};
    }
    return QRectF(0, m_layout.sectionTop(section), width(), m_layout.shape(section).height());
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath &indexPath)
{
    ensureLoaded();
    if (!validIndexPath(indexPath)) {
        return {};
    }
    return QRectF(0, m_layout.rowTop(indexPath), width(), m_layout.rowHeight(indexPath));
}

// A row that merely touches the edge of `rect` is not included, and an empty `rect` gives no rows.
std::vector<IndexPath> TableView::indexPathsForRowsInRect(const QRectF &rect)
{
    ensureLoaded();
    std::vector<IndexPath> paths;
    if (rect.isEmpty() || !readBelow(rect.bottom())) {
        return paths;
    }
    m_layout.forEachRowIn(
        rect.top(), rect.bottom(), [&](const IndexPath &path, double, double) { paths.push_back(path); });
    return paths;
}

QString TableView::footerTitleForSection(int section)
{
    ensureLoaded();
    if (section < 0 || section >= m_sectionCount || !readThrough(section)) {
        return {};
    }
    return m_layout.shape(section).footerTitle;
}

// ---- selection ------------------------------------------------------------------------------

void TableView::setAllowsMultipleSelection(bool allows)
{
    m_multiple = allows;
    if (!allows && m_selected.size() > 1) {
        // The last selected row in path order stays, not the one selected most recently. The loop
        // runs over a copy because deselecting erases from the set.
        const IndexPath keep = *m_selected.rbegin();
        for (const IndexPath &path : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
            if (path != keep) {
                deselectRowAtIndexPath(path, false);
            }
        }
    }
}

void TableView::showSelection(const IndexPath &indexPath, bool selected)
{
    // A row out of view has no cell; the selection reaches its cell when one is made.
    if (TableViewCell *cell = m_live.find(indexPath)) {
        cell->setSelected(selected, false);
    }
}

// Selection by code: the delegate is not told, unlike with userTapRowAtIndexPath. Without multiple
// selection the other rows are deselected first.
void TableView::selectRowAtIndexPath(const IndexPath &indexPath, bool, TableViewScrollPosition)
{
    ensureLoaded();
    if (!validIndexPath(indexPath)) {
        return;
    }
    if (!m_multiple) {
        for (const IndexPath &other : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
            if (other != indexPath) {
                m_selected.erase(other);
                showSelection(other, false);
            }
        }
    }
    m_selected.insert(indexPath);
    showSelection(indexPath, true);
}

void TableView::deselectRowAtIndexPath(const IndexPath &indexPath, bool)
{
    ensureLoaded();
    // Only a row that was selected changes its cell, so deselecting twice does no harm.
    if (m_selected.erase(indexPath) != 0) {
        showSelection(indexPath, false);
    }
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    if (m_selected.empty()) {
        return std::nullopt;
    }
    // With several rows selected, this is the first in path order.
    return *m_selected.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const
{
    return std::vector<IndexPath>(m_selected.begin(), m_selected.end());
}

// In multiple mode a tap on a selected row deselects it. Otherwise the delegate hears of the rows
// deselected first, then the row is selected, its cell's trigger fires and the delegate hears of
// the selection. In single mode, tapping the selected row again repeats those last steps.
void TableView::userTapRowAtIndexPath(const IndexPath &indexPath)
{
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
        for (const IndexPath &other : std::vector<IndexPath>(m_selected.begin(), m_selected.end())) {
            // Once the delegate has destroyed the table, the rest of the copied paths are passed
            // over.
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
    // Recorded before the cell is fetched, so that a cell made just now comes out selected.
    m_selected.insert(indexPath);
    showSelection(indexPath, true);
    if (TableViewCell *cell = materialize(indexPath)) {
        cell->fireSegueTrigger();
    }
    // Tested again because the cell may have been fetched from the data source and its trigger has
    // run since.
    if (guard && m_delegate != nullptr) {
        m_delegate->tableViewDidSelectRowAtIndexPath(this, indexPath);
    }
}

// ---- input ----------------------------------------------------------------------------------

void TableView::contentTapped(const QPointF &contentPoint)
{
    // A tap on a header, a footer or the space below the rows finds no path and does nothing.
    if (const auto path = indexPathForRowAtPoint(contentPoint)) {
        userTapRowAtIndexPath(*path);
    }
}

void TableView::contentOffsetDidChange()
{
    if (m_loaded) {
        layoutRows();
    }
}

void TableView::resizeEvent(QResizeEvent *event)
{
    ScrollView::resizeEvent(event);
    // Heights are not asked for again: a new size changes only the width of the rows and how many
    // of them are in view.
    if (m_loaded) {
        setContentSize(QSizeF(width(), m_layout.contentHeight()));
        layoutRows();
    }
}

} // namespace ui
