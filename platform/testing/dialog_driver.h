#pragma once

#include <memory>

namespace ui {
class Image;
class ImagePickerController;
class TableAlert;
}  // namespace ui

namespace ui::testing {

// The newest table alert shown now, or null.
std::shared_ptr<TableAlert> visibleTableAlert();

// Taps row `row` of the newest table alert like a user. False when none is shown or it has no
// such row.
bool pickTableAlertRow(int row);

// Clicks the cancel button of the newest table alert. False when none is shown.
bool cancelTableAlert();

// The image picker presented now (the newest), or null.
std::shared_ptr<ImagePickerController> presentedImagePicker();

// Answers the presented image picker as if the user had chosen `image`. False when none is shown.
bool finishImagePicker(const Image& image);

// Answers the presented image picker as if the user had cancelled. False when none is shown.
bool cancelImagePicker();

}  // namespace ui::testing
