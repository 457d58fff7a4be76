// The pick list: a plain table of "List_Cell" rows.

#include "app/list_cell.h"
#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "app/select_list_view_controller.h"
#include "platform/storyboard.h"
#include "platform/table_view.h"

namespace app::scenes {

namespace {

const char* const kCellIdentifier = "List_Cell";

void buildSelectList(SelectListViewController& screen) {
    // The row type is registered under the identifier its cells carry, so a table asking for
    // "List_Cell" gets a matching cell. The factory makes a new cell on each call.
    screen.tableView()->registerPrototype(kCellIdentifier, [] { return new List_Cell(kCellIdentifier); });
}

}  // namespace

void registerSelectListScene(ui::Storyboard& storyboard) {
    storyboard.registerScene<SelectListViewController>(kSelectList, buildSelectList);
}

}  // namespace app::scenes
