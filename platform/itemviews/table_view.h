#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/itemviews/index_path.h"
#include "platform/itemviews/live_cells.h"
#include "platform/itemviews/reuse_pool.h"
#include "platform/itemviews/table_layout.h"
#include "platform/views/scroll_view.h"

namespace ui {

class Label;
class TableView;
class TableViewCell;

enum class TableViewStyle
{
    Plain,
    Grouped
};
enum class TableViewScrollPosition
{
    None,
    Top,
    Middle,
    Bottom
};

// Supplies a table's sections, rows and cells. The defaults give one section and no footers.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView *tableView);
    virtual int tableViewNumberOfRowsInSection(TableView *tableView, int section) = 0;
    // The cell for a row, normally dequeued from the table. A null answer shows an empty row.
    virtual TableViewCell *tableViewCellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) = 0;
    virtual QString tableViewTitleForHeaderInSection(TableView *tableView, int section);
    // A non-empty text is shown under the section.
    virtual QString tableViewTitleForFooterInSection(TableView *tableView, int section);
};

// Told of row heights and of selections the user makes. Programmatic selection tells nobody.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;
    // The default is the table's rowHeight() (44 unless changed).
    virtual double tableViewHeightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
    virtual void tableViewDidSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
    virtual void tableViewDidDeselectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
};

// A scrolling list of sections of rows. On reloadData the table asks its data source (at once)
// for the number of sections, then for each section in order its row count, its titles and,
// through the delegate, its row heights, which make its geometry in content coordinates: per
// section a header, the rows, then a footer. A dynamic table reads sections at reload only as far
// as the view (and a small margin) reaches, and the later ones when something needs them: rows
// coming into view, a question about them, the content size or the range of the offset (so a
// data source keeps to what it last told the table until it tells it of a change). It asks for
// cells only for the rows in view (and the margin), placing them as the content scrolls; cells of
// rows that leave the view go back to a reuse pool for the rows that come into it. Cells of
// dynamic tables come from prototypes registered under reuse identifiers. Static tables hold
// pre-built cells (their positions bind), which all stay in the content and are all read at
// reload. Main thread only.
class TableView : public ScrollView
{
public:
    using CellFactory = std::function<TableViewCell *()>;

    struct StaticSection
    {
        std::vector<TableViewCell *> cells;
        QString headerTitle;
        QString footerTitle;
    };

    explicit TableView(TableViewStyle style = TableViewStyle::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    TableViewStyle style() const { return m_style; }

    TableViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource *dataSource) { m_dataSource = dataSource; }
    TableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(TableViewDelegate *delegate) { m_delegate = delegate; }

    // Height of rows whose delegate gives none; 44 by default.
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }

    // ---- cells ----------------------------------------------------------------------------------
    // Registers how to make a new cell for `reuseIdentifier` (the scene's prototype).
    void registerPrototype(const std::string &reuseIdentifier, CellFactory factory);
    // A free cell of the pool, else a new one from the prototype; null when neither exists.
    TableViewCell *dequeueReusableCellWithIdentifier(const std::string &reuseIdentifier);
    // As above but never null: an unknown identifier gives (and logs) a default-style cell.
    TableViewCell *dequeueReusableCellWithIdentifier(const std::string &reuseIdentifier, const IndexPath &indexPath);

    // Makes the table static: these sections of pre-built cells (the table takes them over) are
    // its content. A data source that wants them reads staticSections().
    void setStaticSections(std::vector<StaticSection> sections);
    bool hasStaticContent() const { return !m_static.empty(); }
    const std::vector<StaticSection> &staticSections() const { return m_static; }

    // Asks the data source again for the sections and rows and for the cells of the rows in view.
    // The selection is cleared; cells shown so far return to the reuse pool (static cells stay the
    // table's).
    void reloadData();
    // The data source now has `count` more sections in front of section `section` (at the end when
    // it is the number of sections): asks for those sections only and moves the later rows, their
    // cells and the selection down. Rows already in the table keep their cells. A data source
    // whose section count does not agree is read again whole (reloadData); so is a static table.
    void insertSections(int section, int count);

    // ---- queries (the table loads itself first when it has never loaded) -------------------------
    int numberOfSections();
    int numberOfRowsInSection(int section);
    // The cell of the row at `indexPath`: the one in view, or for a row out of view one asked of
    // the data source now (it goes back to the pool when the table next places its rows and the
    // row is still out of view). Null for a row that does not exist.
    TableViewCell *cellForRowAtIndexPath(const IndexPath &indexPath);
    std::optional<IndexPath> indexPathForCell(const TableViewCell *cell);
    // The cells the table has placed in its content, in row order.
    std::vector<TableViewCell *> visibleCells();
    // The rows that overlap the visible area, in order.
    std::vector<IndexPath> indexPathsForVisibleRows();
    // The row under a point in content coordinates; none outside the rows.
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF &point);
    // Header, rows and footer of a section, in content coordinates; empty for a bad section.
    QRectF rectForSection(int section);
    QRectF rectForRowAtIndexPath(const IndexPath &indexPath);
    // Every row whose rectangle overlaps `rect` (touching edges do not count), in order.
    std::vector<IndexPath> indexPathsForRowsInRect(const QRectF &rect);
    // The footer text shown under a section ("" when none).
    QString footerTitleForSection(int section);

    // ---- selection ------------------------------------------------------------------------------
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    // With multiple selection a tap adds a row to the selection (and a tap on a selected row takes
    // it out); programmatic selection then adds as well.
    bool allowsMultipleSelection() const { return m_multiple; }
    void setAllowsMultipleSelection(bool allows);
    // Programmatic selection: the delegate is not told.
    void selectRowAtIndexPath(const IndexPath &indexPath, bool animated, TableViewScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath &indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;

    // What a user's tap on a row does: selection as the mode says, a storyboard segue of the
    // cell, then the delegate's did-deselect / did-select calls. Mouse clicks on rows end here.
    void userTapRowAtIndexPath(const IndexPath &indexPath);

protected:
    void contentTapped(const QPointF &contentPoint) override;
    void contentOffsetDidChange() override;
    void contentSizeNeeded() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reads the shape of section `s` as the data source and the delegate give it over `shape`
    // (false when the table went away meanwhile, which `guard`, made by the caller for the whole
    // read, tells); `unchanged` tells whether `shape` stayed as it was. For a static table `cells`
    // receives the section's cells.
    bool readSection(int s, const QPointer<TableView> &guard, TableSectionShape &shape,
        std::vector<TableViewCell *> *cells, bool &unchanged);
    // Reads the sections not read yet, in order, until section `through` is read and the content
    // read reaches below `below` (or every section is read); false when the table went away
    // meanwhile. A read asked while one runs (a data source asking the table) reads nothing.
    bool readSections(int through, double below);
    // True when `section` is read (false too when the table went away).
    bool readThrough(int section) { return readSections(section, -1) && section < m_layout.sectionCount(); }
    bool readBelow(double y) { return readSections(-1, y); }
    bool allSectionsRead() const { return m_layout.sectionCount() >= m_sectionCount; }
    // Whether `offset` lies in the range of the offset that the sections read so far allow.
    bool inRangeOfReadSections(const QPointF &offset);
    double headerHeightFor(int section, const QString &title) const;
    double footerHeightFor(const QString &title) const;
    void ensureLoaded();
    // Places the cells of the rows in view (all rows of a static table) and the section titles,
    // asking the data source for the cells it lacks; hands back the others.
    void layoutRows();
    // The row's cell, asked of the data source when it has none (null when the table went away).
    TableViewCell *materialize(const IndexPath &indexPath);
    void place(const IndexPath &indexPath, TableViewCell *cell);
    void releaseCell(TableViewCell *cell);
    void releaseAllCells();
    Label *titleLabel(bool footer);
    void placeTitles(double top, double bottom);
    bool isStaticCell(const TableViewCell *cell) const;
    // Whether the row exists (its section is read first).
    bool validIndexPath(const IndexPath &indexPath);
    void showSelection(const IndexPath &indexPath, bool selected);

    TableViewStyle m_style;
    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_delegate = nullptr;
    double m_rowHeight;
    bool m_loaded = false;
    bool m_allowsSelection = true;
    bool m_multiple = false;
    bool m_layingOut = false;
    bool m_layoutAgain = false;
    bool m_reading = false;
    // While reloadData puts the offset back in range with only part of the sections read.
    bool m_rangeFromReadPart = false;
    unsigned m_generation = 0; // counts reloads, so that a read learns of one made meanwhile
    int m_sectionCount = 0;    // the data source's, of which m_layout holds the first ones
    TableLayout m_layout;
    LiveCells<TableViewCell> m_live;
    std::map<int, Label *> m_headers;
    std::map<int, Label *> m_footers;
    std::vector<Label *> m_freeHeaders;
    std::vector<Label *> m_freeFooters;
    std::vector<StaticSection> m_static;
    ReusePool<TableViewCell> m_pool;
    std::set<IndexPath> m_selected;
};

} // namespace ui
