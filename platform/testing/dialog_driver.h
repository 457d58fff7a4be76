#pragma once

#include <memory>

namespace ui {
class Image;
class ImageCropView;
class ImagePickerController;
class TableAlert;
} // namespace ui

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

// Answers the presented image picker as if the user had chosen `image` and, where the picker
// lets them edit it, taken the square it offers ("选取"). False when none is shown.
bool finishImagePicker(const Image &image);

// Chooses `image` in the presented picker and leaves its edit step open. False when no picker is
// shown or it does not let the user edit.
bool chooseImageToEdit(const Image &image);
// The picture with its square in the presented picker's edit step, or null when none is open.
ImageCropView *imageEditor();
// Taps "选取" / "取消" of the open edit step like a user. False when none is open.
bool confirmImageEdit();
bool cancelImageEdit();

// Answers the presented image picker as if the user had cancelled. False when none is shown.
bool cancelImagePicker();

} // namespace ui::testing
