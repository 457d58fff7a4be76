// The violation list's table at 100 and at 10,000 rows, side by side in one process: the reload,
// the frame drawn after it, the heap the list takes beyond its records, and the append of one
// page of 10 rows. Printed as ratios of the long list to the short one. Targets: reload and frame
// within 2 times; the heap above the short list no more than the records' own size plus a
// constant. The table reads the sections beyond the view when something needs them; the reload
// followed by a question of the content size (which reads them all) is printed beside. Runs
// offscreen unless QT_QPA_PLATFORM says otherwise.
#include <malloc.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/runtime/application.h"
#include "platform/views/label.h"
#include "violation/api/illegal_info_node.h"

namespace {

using Clock = std::chrono::steady_clock;

// A card of the violation list: seven captions and seven values, as the list's scene lays it out.
class CardCell : public ui::TableViewCell
{
public:
    CardCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, "card")
    {
        for (int i = 0; i < 7; ++i) {
            auto *caption = new ui::Label(contentView());
            caption->setFrame(QRectF(15, 6 + 20 * i, 70, 20));
            caption->setText(QStringLiteral("号牌号码"));
            values[i] = new ui::Label(contentView());
            values[i]->setFrame(QRectF(85, 6 + 20 * i, 220, 20));
        }
    }
    ui::Label *values[7] = {};
};

// One section per violation and one row each, as the violation list has them.
class ViolationRows : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    int numberOfSectionsInTableView(ui::TableView *) override { return static_cast<int>(records.size()); }
    int tableViewNumberOfRowsInSection(ui::TableView *, int) override { return 1; }
    ui::TableViewCell *tableViewCellForRowAtIndexPath(ui::TableView *table, const ui::IndexPath &path) override
    {
        auto *cell = static_cast<CardCell *>(table->dequeueReusableCellWithIdentifier("card", path));
        const IllegalInfoNode &node = records[static_cast<std::size_t>(path.section)];
        const std::string *texts[7]
            = {&node.HPHM, &node.JSZH, &node.WFSJ, &node.WFDZ, &node.C_WFXW, &node.FKJE, &node.JKBJ};
        for (int i = 0; i < 7; ++i)
            cell->values[i]->setText(QString::fromStdString(*texts[i]));
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &) override { return 150; }

    std::vector<IllegalInfoNode> records;
};

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::vector<IllegalInfoNode> makeRecords(int count)
{
    std::vector<IllegalInfoNode> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        IllegalInfoNode &n = records[static_cast<std::size_t>(i)];
        n.XH = "W" + std::to_string(100000 + i);
        n.HPHM = "岵A" + std::to_string(10000 + i % 90000);
        n.JSZH = "990102199001011234";
        n.WFSJ = "2025-03-02 08:15:00";
        n.WFDZ = "澜阳市中城区示例路与和平街交叉口";
        n.C_WFXW = "违反禁止标线指示";
        n.FKJE = "200";
        n.WFJFS = "3";
        n.JKBJ = "0";
    }
    return records;
}

struct Figures
{
    double reloadMs = 0;
    double frameMs = 0;
    double appendMs = 0;
    double wholeReadMs = 0;      // the reload and then every section read
    double heapAboveRecords = 0; // bytes
    double recordBytes = 0;
    int widgets = 0;
};

double millisecondsOf(const std::function<void()> &work, int repetitions)
{
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

Figures measure(int rows)
{
    Figures f;
    const std::size_t base = heapInUse();
    const int widgetsBefore = static_cast<int>(QApplication::allWidgets().size());
    auto list = std::make_unique<ViolationRows>();
    list->records = makeRecords(rows);
    f.recordBytes = static_cast<double>(heapInUse() - base);

    auto window = std::make_unique<QWidget>();
    window->resize(ui::Application::kWindowWidth, ui::Application::kWindowHeight);
    auto *table = new ui::TableView(ui::TableViewStyle::Plain, window.get());
    table->setFrame(QRectF(0, 64, 320, 504));
    table->registerPrototype("card", [] { return new CardCell(); });
    table->setDataSource(list.get());
    table->setDelegate(list.get());
    window->show();
    table->reloadData();
    QApplication::processEvents();

    f.reloadMs = millisecondsOf([&] { table->reloadData(); }, 7);
    f.frameMs = millisecondsOf(
                    [&] {
                        table->reloadData();
                        window->repaint();
                    },
                    7)
        - f.reloadMs;
    f.wholeReadMs = millisecondsOf(
        [&] {
            table->reloadData();
            table->contentSize();
        },
        7);
    f.heapAboveRecords = static_cast<double>(heapInUse() - base) - f.recordBytes;
    f.widgets = static_cast<int>(QApplication::allWidgets().size()) - widgetsBefore;

    // One page of 10 more rows under the last ones, as the paging list appends it.
    table->setContentOffset(table->maximumContentOffset());
    f.appendMs = millisecondsOf(
        [&] {
            const auto more = makeRecords(10);
            list->records.insert(list->records.end(), more.begin(), more.end());
            table->insertSections(static_cast<int>(list->records.size()) - 10, 10);
        },
        5);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    measure(100); // warms fonts and caches
    const Figures shortList = measure(100);
    const Figures longList = measure(10000);
    std::printf("rows           reload ms   frame ms   append ms   widgets   records MB   heap above records MB\n");
    for (const auto &[rows, f] : {std::pair {100, shortList}, std::pair {10000, longList}})
        std::printf("%6d %14.3f %10.3f %11.3f %9d %12.2f %23.3f\n", rows, f.reloadMs, f.frameMs, f.appendMs, f.widgets,
            f.recordBytes / 1e6, f.heapAboveRecords / 1e6);
    std::printf("10,000 / 100:  reload %.2f (target <= 2)   frame %.2f (target <= 2)   append %.2f\n",
        longList.reloadMs / shortList.reloadMs, std::max(longList.frameMs, 0.0) / std::max(shortList.frameMs, 1e-3),
        longList.appendMs / shortList.appendMs);
    std::printf("10,000 / 100:  reload and frame together %.2f\n",
        (longList.reloadMs + std::max(longList.frameMs, 0.0))
            / (shortList.reloadMs + std::max(shortList.frameMs, 0.0)));
    std::printf("10,000 / 100:  reload and every section read %.2f (%.3f ms against %.3f ms)\n",
        longList.wholeReadMs / shortList.wholeReadMs, longList.wholeReadMs, shortList.wholeReadMs);
    std::printf("heap above the records, 10,000 rows less 100 rows: %.3f MB (target: a constant, near 0)\n",
        (longList.heapAboveRecords - shortList.heapAboveRecords) / 1e6);
    return 0;
}
