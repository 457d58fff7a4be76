#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/media/image.h"
#include "platform/controllers/view_controller.h"

class QFileDialog;

namespace ui {

class ImagePickerController;
class Label;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

// What the user chose: the image as chosen and the edited one (its centre square when editing
// is allowed, else the same image).
struct PickedMedia {
  Image originalImage;
  Image editedImage;
};

// Told of the user's answer; the delegate dismisses the picker itself.
class ImagePickerControllerDelegate {
 public:
  virtual ~ImagePickerControllerDelegate() = default;
  virtual void imagePickerControllerDidFinishPickingMediaWithInfo(ImagePickerController* picker,
                                                                  const PickedMedia& info) = 0;
  virtual void imagePickerControllerDidCancel(ImagePickerController* picker) = 0;
};

// A screen presented over the current one to choose a photo. There is no camera here, so every
// source type opens the same image file chooser. Tests answer it through finishPicking and
// cancelPicking (see platform/testing/dialog_driver.h) instead of the chooser.
class ImagePickerController : public ViewController {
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
  ImagePickerControllerDelegate* delegate() const { return m_delegate; }
  void setDelegate(ImagePickerControllerDelegate* delegate) { m_delegate = delegate; }

  // The user chose `image`: the delegate gets it (centre-cropped as edited image when editing is
  // allowed). A null image is refused with a message and the picker stays. Only the first answer
  // counts.
  void finishPicking(const Image& image);
  // The user chose the file at `path`; an unreadable picture is refused with a message.
  void finishPickingFile(const QString& path);
  // The user gave up: the delegate is told. Only the first answer counts.
  void cancelPicking();
  bool isAnswered() const { return m_answered; }
  // The message shown after a refused choice ("" when none).
  QString refusalMessage() const;

  // The pickers presented now, oldest first.
  static std::vector<std::shared_ptr<ImagePickerController>> presentedPickers();

  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 protected:
  View* createView() override;

 private:
  ImagePickerSourceType m_sourceType = ImagePickerSourceType::PhotoLibrary;
  bool m_allowsEditing = false;
  ImagePickerControllerDelegate* m_delegate = nullptr;
  bool m_answered = false;
  Label* m_message = nullptr;
  QFileDialog* m_chooser = nullptr;
};

}  // namespace ui
