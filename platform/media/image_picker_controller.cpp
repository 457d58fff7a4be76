#include "platform/media/image_picker_controller.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <algorithm>

#include "platform/media/image_encoding.h"
#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {
namespace {

std::vector<std::weak_ptr<ImagePickerController>>& presented() {
  static auto* pickers = new std::vector<std::weak_ptr<ImagePickerController>>();
  return *pickers;
}

const QString kUnreadable = QStringLiteral("无法读取所选图片,请重新选择");

}  // namespace

ImagePickerController::ImagePickerController() = default;
ImagePickerController::~ImagePickerController() = default;

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType) { return true; }

View* ImagePickerController::createView() {
  auto* root = new View();
  root->setObjectName(QStringLiteral("imagePicker"));
  root->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight));
  root->setBackgroundColor(Qt::white);

  auto* heading = new Label(root);
  heading->setText(m_sourceType == ImagePickerSourceType::Camera ? QStringLiteral("拍照") : QStringLiteral("选择照片"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kNavigationBarHeight));

  m_message = new Label(root);
  m_message->setObjectName(QStringLiteral("imagePickerMessage"));
  m_message->setTextColor(QColor(200, 0, 0));
  m_message->setAlignment(Qt::AlignCenter);
  m_message->setFrame(QRectF(0, metrics::kNavigationBarHeight, metrics::kScreenWidth, 24));

  // The chooser lives inside the picker's screen; it never blocks in a loop of its own.
  m_chooser = new QFileDialog(root);
  m_chooser->setWindowFlags(Qt::Widget);
  m_chooser->setOption(QFileDialog::DontUseNativeDialog, true);
  m_chooser->setFileMode(QFileDialog::ExistingFile);
  m_chooser->setNameFilter(QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif)"));
  const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty()) {
    m_chooser->setDirectory(pictures.front());
  }
  m_chooser->setGeometry(0, metrics::kNavigationBarHeight + 24, metrics::kScreenWidth,
                         metrics::kScreenHeight - metrics::kNavigationBarHeight - 24);
  QObject::connect(m_chooser, &QFileDialog::fileSelected, root, [this](const QString& path) { finishPickingFile(path); });
  QObject::connect(m_chooser, &QFileDialog::rejected, root, [this] { cancelPicking(); });
  m_chooser->show();
  return root;
}

void ImagePickerController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  auto& pickers = presented();
  pickers.erase(std::remove_if(pickers.begin(), pickers.end(), [](const auto& p) { return p.expired(); }), pickers.end());
  pickers.push_back(std::static_pointer_cast<ImagePickerController>(shared_from_this()));
}

void ImagePickerController::viewDidDisappear(bool animated) {
  ViewController::viewDidDisappear(animated);
  auto& pickers = presented();
  pickers.erase(std::remove_if(pickers.begin(), pickers.end(),
                               [this](const auto& p) { return p.expired() || p.lock().get() == this; }),
                pickers.end());
}

std::vector<std::shared_ptr<ImagePickerController>> ImagePickerController::presentedPickers() {
  std::vector<std::shared_ptr<ImagePickerController>> result;
  for (const auto& weak : presented()) {
    if (auto picker = weak.lock()) {
      result.push_back(picker);
    }
  }
  return result;
}

QString ImagePickerController::refusalMessage() const { return m_message != nullptr ? m_message->text() : QString(); }

void ImagePickerController::finishPicking(const Image& image) {
  if (m_answered) {
    return;
  }
  if (image.isNull()) {
    if (m_message != nullptr) {
      m_message->setText(kUnreadable);
    }
    return;
  }
  m_answered = true;
  auto keep = shared_from_this();
  PickedMedia info;
  info.originalImage = image;
  info.editedImage = m_allowsEditing ? Image(centreSquare(image.toQImage())) : image;
  if (m_delegate != nullptr) {
    m_delegate->imagePickerControllerDidFinishPickingMediaWithInfo(this, info);
  }
}

void ImagePickerController::finishPickingFile(const QString& path) {
  finishPicking(Image::fromFile(path));
}

void ImagePickerController::cancelPicking() {
  if (m_answered) {
    return;
  }
  m_answered = true;
  auto keep = shared_from_this();
  if (m_delegate != nullptr) {
    m_delegate->imagePickerControllerDidCancel(this);
  }
}

}  // namespace ui
