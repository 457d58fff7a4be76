#pragma once
// The lists of the bound licences and vehicles as a user reaches and works them: opened from the
// account hub, rows long-pressed for their edit menu, alerts answered.

#include <QString>

#include <memory>

#include "business_screen_test.h"
#include "violation_road.h"

namespace ui {
class TableView;
}

namespace businesstest {

class BoundListTest : public BusinessScreenTest
{
protected:
    // Hides an edit menu a test left up.
    void TearDown() override;

    // Opens row `row` of the hub's bound-information section (0 my licences, 1 my vehicles); the
    // list shown, or null when it is not a List.
    template <class List> std::shared_ptr<List> openList(int row)
    {
        openFromHub(app, *tabs, row);
        return app.waitForScreen<List>();
    }

    // Answers the newest alert with its first button and returns its message ("" when none).
    static QString answerAlert();
    // Long-presses row `row` of `table` for `seconds` (nominal); whether the edit menu came up
    // with the one item "删除".
    static bool pressRow(ui::TableView *table, int row, double seconds = 1.2);
};

} // namespace businesstest
