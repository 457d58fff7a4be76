#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/controllers/view_controller.h"
#include "platform/media/image.h"

class QFileDialog;

namespace ui {

class Button;
class ImageCropView;
class ImagePickerController;
class Label;

enum class ImagePickerSourceType
{
    PhotoLibrary,
    Camera,
    SavedPhotosAlbum
};

// What the user chose: the image as chosen and the edited one (the square the person chose in the
// edit step, at the full resolution of that part, when editing is allowed; else the same image).
struct PickedMedia
{
    Image originalImage;
    Image editedImage;
};

// Told of the user's answer; the delegate dismisses the picker itself.
class ImagePickerControllerDelegate
{
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(
        ImagePickerController *picker, const PickedMedia &info)
        = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController *picker) = 0;
};

// A screen presented over the current one to choose a photo. There is no camera here, so every
// source type opens the same image file chooser, inside the picker's screen, starting in the
// user's pictures folder. With editing allowed, a chosen photo goes to the edit step ("移动和缩放")
// where the person moves and scales a square over it and confirms with "选取" ("取消" goes back to
// the chooser). Tests answer it through finishPicking, the edit step's buttons and cancelPicking
// (see platform/testing/dialog_driver.h); nothing waits in an event loop of its own.
class ImagePickerController : public ViewController
{
public:
    ImagePickerController();
    ~ImagePickerController() override;

    // Every source type is available (the camera is stood in for by the file chooser).
    static bool isSourceTypeAvailable(ImagePickerSourceType type);

    ImagePickerSourceType sourceType() const { return m_sourceType; }
    void setSourceType(ImagePickerSourceType type) { m_sourceType = type; }
    bool allowsEditing() const { return m_allowsEditing; }
    void setAllowsEditing(bool allows) { m_allowsEditing = allows; }
    // Not owned; normally the presenting screen.
    ImagePickerControllerDelegate *delegate() const { return m_delegate; }
    void setDelegate(ImagePickerControllerDelegate *delegate) { m_delegate = delegate; }

    // The user chose `image`. With editing allowed the edit step opens on it, its largest centred
    // square chosen; otherwise the delegate gets it. A null image is refused with a message and the
    // chooser stays. Nothing counts once the picker has answered.
    void finishPicking(const Image &image);
    // The user chose the file at `path`; an unreadable picture is refused with a message.
    void finishPickingFile(const QString &path);
    // The user gave up: the delegate is told. Only the first answer counts.
    void cancelPicking();
    bool isAnswered() const { return m_answered; }
    // The message shown after a refused choice ("" when none).
    QString refusalMessage() const;

    // ---- the edit step --------------------------------------------------------------------------
    bool isEditing() const { return m_editing; }
    // The picture with its square (null before the view is loaded).
    ImageCropView *cropView() const { return m_cropView; }
    // "选取": the delegate gets the chosen square. "取消": back to the chooser, nothing sent.
    Button *chooseButton() const { return m_chooseButton; }
    Button *cancelEditButton() const { return m_cancelEditButton; }

    // The chooser (null before the view is loaded).
    QFileDialog *fileChooser() const { return m_chooser; }

    // The pickers presented now, oldest first.
    static std::vector<std::shared_ptr<ImagePickerController>> presentedPickers();

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    View *createView() override;

private:
    void showChooser();
    void showEditor(const Image &image);
    void confirmEditing();
    void answer(const Image &original, const Image &edited);

    ImagePickerSourceType m_sourceType = ImagePickerSourceType::PhotoLibrary;
    bool m_allowsEditing = false;
    ImagePickerControllerDelegate *m_delegate = nullptr;
    bool m_answered = false;
    bool m_editing = false;
    Image m_picked;
    Label *m_message = nullptr;
    QFileDialog *m_chooser = nullptr;
    View *m_editor = nullptr;
    ImageCropView *m_cropView = nullptr;
    Button *m_chooseButton = nullptr;
    Button *m_cancelEditButton = nullptr;
};

} // namespace ui
