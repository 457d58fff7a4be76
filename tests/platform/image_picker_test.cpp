#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/media/image.h"
#include "platform/media/image_encoding.h"
#include "platform/media/image_picker_controller.h"
#include "platform/views/image_view.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"

namespace {

using ui::ImagePickerController;

// A screen that takes a photo into its image view, tagging the view 1 once a photo is chosen.
class PhotoScreen : public ui::ViewController, public ui::ImagePickerControllerDelegate {
 public:
  void viewDidLoad() override {
    ViewController::viewDidLoad();
    photo = new ui::ImageView(view());
    photo->setFrame(QRectF(20, 20, 120, 120));
  }
  void pick(ui::ImagePickerSourceType source) {
    auto picker = std::make_shared<ImagePickerController>();
    picker->setSourceType(source);
    picker->setAllowsEditing(true);
    picker->setDelegate(this);
    presentViewController(picker, true);
  }
  void imagePickerControllerDidFinishPickingMediaWithInfo(ImagePickerController* picker,
                                                          const ui::PickedMedia& info) override {
    picker->dismissViewControllerAnimated(true);
    photo->setImage(info.editedImage);
    photo->setTag(1);
  }
  void imagePickerControllerDidCancel(ImagePickerController* picker) override {
    picker->dismissViewControllerAnimated(true);
    ++cancels;
  }

  ui::ImageView* photo = nullptr;
  int cancels = 0;
};

// 300 x 100: red left third, green middle third, blue right third.
QImage threeBands() {
  QImage image(300, 100, QImage::Format_RGB32);
  for (int x = 0; x < 300; ++x) {
    const QRgb colour = x < 100 ? qRgb(255, 0, 0) : x < 200 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
    for (int y = 0; y < 100; ++y) image.setPixel(x, y, colour);
  }
  return image;
}

class ImagePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_shared<PhotoScreen>();
    window = ui::testing::showInWindow(ui::NavigationController::withRoot(screen));
  }
  void TearDown() override {
    delete window;
    QCoreApplication::processEvents();
  }
  std::shared_ptr<PhotoScreen> screen;
  QWidget* window = nullptr;
};

TEST_F(ImagePickerTest, FinishingGivesTheCentreSquareAndAJpegBase64) {
  screen->pick(ui::ImagePickerSourceType::Camera);
  auto picker = ui::testing::presentedImagePicker();
  ASSERT_TRUE(picker);
  EXPECT_EQ(screen->presentedViewController(), picker);
  EXPECT_EQ(picker->view()->window(), window);
  ASSERT_TRUE(ui::testing::finishImagePicker(ui::Image(threeBands())));

  EXPECT_EQ(screen->presentedViewController(), nullptr);
  EXPECT_EQ(ui::testing::presentedImagePicker(), nullptr);
  EXPECT_EQ(screen->photo->tag(), 1);
  const QImage edited = screen->photo->image().toQImage();
  ASSERT_EQ(edited.size(), QSize(100, 100));
  EXPECT_EQ(edited.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(edited.pixel(99, 99), qRgb(0, 255, 0));

  const std::string base64 = ui::jpegBase64(screen->photo->image(), 0.5);
  EXPECT_EQ(base64.rfind("/9j/", 0), 0u);
  EXPECT_EQ(base64.find('\n'), std::string::npos);
  const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(base64));
  ASSERT_GE(bytes.size(), 2);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  EXPECT_TRUE(QImage::fromData(bytes, "JPG").size() == QSize(100, 100));
}

TEST_F(ImagePickerTest, CancelLeavesThePhotoAsItWasAndBadChoicesAreRefused) {
  screen->pick(ui::ImagePickerSourceType::PhotoLibrary);
  auto picker = ui::testing::presentedImagePicker();
  ASSERT_TRUE(picker);
  picker->finishPicking(ui::Image());                     // nothing readable chosen
  picker->finishPickingFile(QStringLiteral("no-such-folder/photo.jpg"));
  EXPECT_FALSE(picker->isAnswered());
  EXPECT_FALSE(picker->refusalMessage().isEmpty());
  EXPECT_EQ(ui::testing::presentedImagePicker(), picker);  // still open

  ASSERT_TRUE(ui::testing::cancelImagePicker());
  EXPECT_EQ(screen->cancels, 1);
  EXPECT_EQ(screen->photo->tag(), 0);
  EXPECT_TRUE(screen->photo->image().isNull());
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  picker->finishPicking(ui::Image(threeBands()));  // a late answer is ignored
  EXPECT_EQ(screen->photo->tag(), 0);
}

TEST(JpegEncoding, QualityScaleAndEdges) {
  QImage noisy(64, 64, QImage::Format_RGB32);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
  const QByteArray low = ui::jpegData(noisy, 0.1);
  const QByteArray high = ui::jpegData(noisy, 1.0);
  EXPECT_LT(low.size(), high.size());
  EXPECT_EQ(ui::jpegData(noisy, 2.0), high);  // clamped to the top of the scale
  EXPECT_TRUE(ui::jpegData(QImage(), 0.5).isEmpty());
  EXPECT_EQ(ui::jpegBase64(ui::Image(), 0.5), "");
  EXPECT_EQ(ui::centreSquare(QImage(40, 90, QImage::Format_RGB32)).size(), QSize(40, 40));
}

}  // namespace
