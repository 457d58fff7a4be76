/*
 * Answers table alerts and image pickers on behalf of a test. Nothing is kept between calls: the
 * lists of what is shown are asked for afresh and the last entry is taken, so a call acts on
 * whatever is newest at that moment. Picking an image can take two steps, handing over the image
 * and then, while the picker is editing, clicking one of its edit buttons.
 */
#include "platform/testing/dialog_driver.h"

#include <QPushButton>

#include "platform/media/image_picker_controller.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"

namespace ui::testing {

std::shared_ptr<TableAlert> visibleTableAlert()
{
    const auto alerts = TableAlert::visibleAlerts();
    return alerts.empty() ? nullptr : alerts.back();
}

bool pickTableAlertRow(int row)
{
    const auto alert = visibleTableAlert();
    // Rows are addressed in section 0 only. The null test comes first, so the table is not asked
    // for without an alert.
    return alert && tapRow(alert->tableView(), {0, row});
}

bool cancelTableAlert()
{
    const auto alert = visibleTableAlert();
    if (!alert) {
        return false;
    }
    tap(alert->cancelButton());
    return true;
}

std::shared_ptr<ImagePickerController> presentedImagePicker()
{
    const auto pickers = ImagePickerController::presentedPickers();
    return pickers.empty() ? nullptr : pickers.back();
}

bool finishImagePicker(const Image &image)
{
    const auto picker = presentedImagePicker();
    if (!picker) {
        return false;
    }
    picker->finishPicking(image);
    // Asked only after the image is handed over, since that can open the edit step; a picker that
    // is not editing has nothing left to confirm.
    if (picker->isEditing()) {
        tap(picker->chooseButton());
    }
    return true;
}

bool chooseImageToEdit(const Image &image)
{
    const auto picker = presentedImagePicker();
    // Checked before the image is handed over, so a false from here leaves the picker as it was,
    // while a false from the last line comes after it received the image.
    if (!picker || !picker->allowsEditing()) {
        return false;
    }
    picker->finishPicking(image);
    return picker->isEditing();
}

ImageCropView *imageEditor()
{
    const auto picker = presentedImagePicker();
    return picker && picker->isEditing() ? picker->cropView() : nullptr;
}

namespace {

// Taps one of the buttons of the presented picker's open edit step; false when none is open.
bool tapEditButton(Button *(ImagePickerController::*button)() const)
{
    const auto picker = presentedImagePicker();
    if (!picker || !picker->isEditing()) {
        return false;
    }
    // The member pointer is called on the picker just found, and only once its edit step is known
    // to be open.
    tap(((*picker).*button)());
    return true;
}

} // namespace

bool confirmImageEdit()
{
    return tapEditButton(&ImagePickerController::chooseButton);
}

bool cancelImageEdit()
{
    return tapEditButton(&ImagePickerController::cancelEditButton);
}

bool cancelImagePicker()
{
    const auto picker = presentedImagePicker();
    if (!picker) {
        return false;
    }
    picker->cancelPicking();
    return true;
}

} // namespace ui::testing
