#pragma once
// The real-name verification: name, identity number and photos of both sides of the document.

#include <QImage>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/media/image_picker_controller.h"
#include "platform/views/text_field.h"
#include "service/user_info.h"

namespace ui {
class ImageView;
class SegmentedControl;
} // namespace ui

// A static table of the form. Tapping a photo opens the image picker (camera or photo library
// by the segmented control); the chosen, edited picture replaces the photo and marks it chosen
// (tag 1). Submitting checks the input, encodes both photos as JPEG (quality 0.5) in Base64 in
// memory only, and sends them in the background; one submission runs at a time. After an
// accepted submission the holder's record has the real-name state "0" and the screen closes.
class Check_RealNameController : public ui::TableViewController,
                                 public ui::ImagePickerControllerDelegate,
                                 public ui::TextFieldDelegate
{
public:
    Check_RealNameController();

    // Outlets, filled by the scene.
    ui::TextField *XM = nullptr;
    ui::TextField *SFZMHM = nullptr;
    ui::SegmentedControl *segCameraOrPhoto = nullptr;
    ui::ImageView *frontImage = nullptr;
    ui::ImageView *backImage = nullptr;

    // Copies the holder's record, becomes the delegate of the two fields and makes the photos
    // answer taps.
    void viewDidLoad() override;

    // Open the picker for the front or the back photo.
    void frontImagePress();
    void backImagePress();
    // Presents the picker with editing allowed, the photo chosen to go into `imageView`.
    void gotoImagePicker(ui::ImagePickerSourceType sourceType, ui::ImageView *imageView);

    void imagePickerControllerDidFinishPickingMediaWithInfo(
        ui::ImagePickerController *picker, const ui::PickedMedia &info) override;
    void imagePickerControllerDidCancel(ui::ImagePickerController *picker) override;

    // The submit button.
    void doneAction(ui::Responder *sender);
    // A button that does nothing.
    void cancelAction(ui::Responder *sender);

    bool textFieldShouldReturn(ui::TextField *textField) override;
    // No row leads anywhere: a tap beside the controls leaves no highlight.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // True while a submission is being sent.
    bool isSubmitting() const { return m_submitGuard.running(); }

private:
    // The first failing input check as its notice text; "" when the form is complete.
    QString firstInputError() const;

    NetSysUserVeh::UserInfo _usrInfo;
    ui::ImageView *_cur_recv_imgView = nullptr;
    ActionGuard m_submitGuard;
};
