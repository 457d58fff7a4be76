// The pick list: a plain table of "List_Cell" rows.

#include "app/kit/kit_scenes.h"
#include "app/kit/list_cell.h"
#include "app/kit/select_list_view_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"

namespace app::scenes {

namespace {

void buildSelectList(SelectListViewController &screen)
{
    screen.tableView()->registerPrototype(List_Cell::kReuseIdentifier, [] { return new List_Cell(); });
}

} // namespace

void registerKitScenes()
{
    ui::Storyboard::named(kMainStoryboard).registerScene<SelectListViewController>(kSelectList, buildSelectList);
}

} // namespace app::scenes
