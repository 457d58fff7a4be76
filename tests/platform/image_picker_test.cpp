/*
 * Follows a picture from the picker's chooser through the optional crop step to the delegate, and
 * checks the pixels that arrive. PhotoScreen presents the picker and is its delegate: a chosen
 * picture lands in its image view with tag 1, a cancel only raises a counter, and both dismiss the
 * picker. The crop tests convert between points on screen and pixels of the picture, and compare
 * against pictures whose colours are known for each position. The chooser test types into the file
 * dialog within a temporary home, and the last test calls the JPEG helpers directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/navigation_controller.h"
#include "platform/media/image.h"
#include "platform/media/image_crop_view.h"
#include "platform/media/image_encoding.h"
#include "platform/media/image_picker_controller.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/views/image_view.h"

namespace {

using ui::ImagePickerController;

// A screen that takes a photo into its image view, tagging the view 1 once a photo is chosen.
class PhotoScreen : public ui::ViewController, public ui::ImagePickerControllerDelegate
{
public:
    void viewDidLoad() override
    {
        ViewController::viewDidLoad();
        // The image view exists only once the view has loaded. Its tag stays 0 until a picture
        // arrives, which is how the tests tell that nothing was sent.
        photo = new ui::ImageView(view());
        photo->setFrame(QRectF(20, 20, 120, 120));
    }
    void pick(ui::ImagePickerSourceType source, bool editing = true)
    {
        // Each call makes a new picker, so an earlier answer or refusal cannot carry over. The
        // delegate is this screen itself, which has to be there when the answer comes.
        auto picker = std::make_shared<ImagePickerController>();
        picker->setSourceType(source);
        picker->setAllowsEditing(editing);
        picker->setDelegate(this);
        presentViewController(picker, true);
    }
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        ImagePickerController *picker, const ui::PickedMedia &info) override
    {
        picker->dismissViewControllerAnimated(true);
        // The edited image is filled with editing switched off as well; it is then the whole
        // picture as chosen.
        photo->setImage(info.editedImage);
        photo->setTag(1);
        original = info.originalImage;
    }
    void imagePickerControllerDidCancel(ImagePickerController *picker) override
    {
        picker->dismissViewControllerAnimated(true);
        ++cancels;
    }

    ui::ImageView *photo = nullptr;
    ui::Image original;
    int cancels = 0;
};

// 300 x 100: red left third, green middle third, blue right third.
QImage threeBands()
{
    QImage image(300, 100, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        // Columns 0 to 99 are red, 100 to 199 green and 200 to 299 blue, so the centre square of
        // 100 x 100 is green throughout.
        const QRgb colour = x < 100 ? qRgb(255, 0, 0) : x < 200 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int y = 0; y < 100; ++y)
            image.setPixel(x, y, colour);
    }
    return image;
}

// A picture in which every pixel tells where it lies, so any cut of it can be checked exactly.
QImage coordinates(int width, int height)
{
    // Red and green hold x and y modulo 256, and blue packs the two quotients. Pixel (1000, 700)
    // gets red 232, green 188 and blue 3 * 16 + 2 = 50. Colours stay unique up to 4096 pixels a
    // side, far above the sizes used here.
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

class ImagePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen = std::make_shared<PhotoScreen>();
        window = ui::testing::showInWindow(ui::NavigationController::withRoot(screen));
    }
    void TearDown() override
    {
        delete window;
        // Handles events still queued by the test while the screen is alive, so they do not run
        // into the next test.
        QCoreApplication::processEvents();
    }
    std::shared_ptr<PhotoScreen> screen;
    QWidget *window = nullptr;
};

TEST_F(ImagePickerTest, FinishingGivesTheCentreSquareAndAJpegBase64)
{
    screen->pick(ui::ImagePickerSourceType::Camera);
    auto picker = ui::testing::presentedImagePicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(screen->presentedViewController(), picker);
    // The picker is shown inside the screen's own window and does not open another one.
    EXPECT_EQ(picker->view()->window(), window);
    ASSERT_TRUE(ui::testing::finishImagePicker(ui::Image(threeBands())));

    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(ui::testing::presentedImagePicker(), nullptr);
    EXPECT_EQ(screen->photo->tag(), 1);
    const QImage edited = screen->photo->image().toQImage();
    ASSERT_EQ(edited.size(), QSize(100, 100));
    // The opposite corners come from source columns 100 and 199, so a cut one column too far
    // either way would show red or blue.
    EXPECT_EQ(edited.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(edited.pixel(99, 99), qRgb(0, 255, 0));

    const std::string base64 = ui::jpegBase64(screen->photo->image(), 0.5);
    // Searching backwards from position 0 tests for a prefix. "/9j/" is the Base64 form of the
    // bytes FF D8 FF with which a JPEG starts.
    EXPECT_EQ(base64.rfind("/9j/", 0), 0u);
    EXPECT_EQ(base64.find('\n'), std::string::npos);
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(base64));
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    EXPECT_TRUE(QImage::fromData(bytes, "JPG").size() == QSize(100, 100));
}

TEST_F(ImagePickerTest, CancelLeavesThePhotoAsItWasAndBadChoicesAreRefused)
{
    screen->pick(ui::ImagePickerSourceType::PhotoLibrary);
    auto picker = ui::testing::presentedImagePicker();
    ASSERT_TRUE(picker);
    // Neither an empty image nor a missing file counts as an answer: the picker notes a refusal,
    // stays open and does not call its delegate.
    picker->finishPicking(ui::Image()); // nothing readable chosen
    picker->finishPickingFile(QStringLiteral("no-such-folder/photo.jpg"));
    EXPECT_FALSE(picker->isAnswered());
    EXPECT_FALSE(picker->refusalMessage().isEmpty());
    EXPECT_EQ(ui::testing::presentedImagePicker(), picker); // still open

    ASSERT_TRUE(ui::testing::cancelImagePicker());
    EXPECT_EQ(screen->cancels, 1);
    EXPECT_EQ(screen->photo->tag(), 0);
    EXPECT_TRUE(screen->photo->image().isNull());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The test's own pointer keeps the picker alive after its dismissal, so an answer can still be
    // tried on it.
    picker->finishPicking(ui::Image(threeBands())); // a late answer is ignored
    EXPECT_EQ(screen->photo->tag(), 0);
}

TEST_F(ImagePickerTest, TheEditStepSendsTheChosenSquareAtTheFullResolutionOfThatPart)
{
    const QImage card = coordinates(1200, 800);
    screen->pick(ui::ImagePickerSourceType::PhotoLibrary);
    ASSERT_TRUE(ui::testing::chooseImageToEdit(ui::Image(card)));
    ui::ImageCropView *editor = ui::testing::imageEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(screen->photo->tag(), 0); // nothing is sent before the person confirms
    // The first square is as high as the picture and centred: side 800, x = (1200 - 800) / 2 =
    // 200.
    EXPECT_EQ(editor->cropRect(), QRect(200, 0, 800, 800));
    EXPECT_TRUE(QRectF(editor->rect()).contains(editor->imageRectOnScreen()));
    // Converts drags, which are in points on screen, into the picture pixels that cropRect uses.
    const double pixelsPerPoint = card.width() / editor->imageRectOnScreen().width();

    // The top-left corner is drawn in by 60 points: the square shrinks about its bottom-right corner.
    QRectF square = editor->cropRectOnScreen();
    // The press lands 2 points inside the corner, and the end has the same offset, so the corner
    // travels exactly 60 points each way.
    ui::testing::drag(editor, square.topLeft() + QPointF(2, 2), square.topLeft() + QPointF(62, 62));
    const QRect scaled = editor->cropRect();
    // The tolerance of 2 pixels covers rounding to whole pixels.
    EXPECT_NEAR(scaled.width(), 800 - 60 * pixelsPerPoint, 2);
    EXPECT_EQ(scaled.width(), scaled.height());
    // A QRect counts its last pixel as inside, so the square from (200, 0) with side 800 ends at
    // (999, 799), and that corner must not have moved.
    EXPECT_EQ(scaled.bottomRight(), QPoint(999, 799));

    // Then moved 40 points to the left by its middle.
    square = editor->cropRectOnScreen();
    // The left edge had moved 60 points to the right, so 40 points back stays clear of the
    // picture's edge and no limit takes part in the result.
    ui::testing::drag(editor, square.center(), square.center() - QPointF(40, 0));
    const QRect chosen = editor->cropRect();
    EXPECT_EQ(chosen.size(), scaled.size());
    EXPECT_EQ(chosen.y(), scaled.y());
    EXPECT_NEAR(chosen.x(), scaled.x() - 40 * pixelsPerPoint, 2);
    ui::testing::saveScreenshot(window, QStringLiteral("image_picker_edit"));

    ASSERT_TRUE(ui::testing::confirmImageEdit());
    EXPECT_EQ(ui::testing::presentedImagePicker(), nullptr);
    EXPECT_EQ(screen->photo->tag(), 1);
    const QImage sent = screen->photo->image().toQImage();
    EXPECT_EQ(sent.size(), chosen.size()); // the picture's own pixels, not the screen's
    // An exact comparison: resampling or a cut that is one pixel off would change colours and fail
    // it.
    EXPECT_TRUE(sent == card.copy(chosen));
    EXPECT_TRUE(screen->original.toQImage() == card);
}

TEST_F(ImagePickerTest, TheSquareStaysInsideThePictureWhateverThePersonDoes)
{
    const QImage wide = coordinates(900, 300);
    struct Case
    {
        const char *name;
        std::function<void(ui::ImageCropView *)> act;
        // In pixels of the picture, not in points on screen.
        QRect expected;
    };
    const double pixelsPerPoint = 900 / 296.0; // the picture fills the width left beside the margins
    // The smallest side is set in points on screen, so it is converted and rounded to whole pixels
    // before it is compared with cropRect.
    const int smallest = static_cast<int>(std::lround(ui::ImageCropView::kMinimumSide * pixelsPerPoint));
    // Each case starts from the centre square QRect(300, 0, 300, 300) of the 900 x 300 picture. It
    // already has the full height, so it can only move sideways, from x = 0 to x = 900 - 300 =
    // 600.
    const std::vector<Case> cases = {
        {"moved far past the left edge",
            [](ui::ImageCropView *e) { ui::testing::drag(e, e->cropRectOnScreen().center(), QPointF(-400, -300)); },
            QRect(0, 0, 300, 300)},
        {"moved far past the right edge",
            [](ui::ImageCropView *e) { ui::testing::drag(e, e->cropRectOnScreen().center(), QPointF(900, 400)); },
            QRect(600, 0, 300, 300)},
        {"a corner drawn out beyond the picture",
            [](ui::ImageCropView *e) {
                // The square is as high as the picture already and has to stay square, so it
                // cannot grow sideways either.
                ui::testing::drag(
                    e, e->cropRectOnScreen().bottomRight(), e->cropRectOnScreen().bottomRight() + QPointF(300, 300));
            },
            QRect(300, 0, 300, 300)},
        {"a corner drawn across the whole square",
            [](ui::ImageCropView *e) {
                // The bottom-left corner is the fixed one. Dragging past it neither flips nor
                // empties the square: it stops at the smallest side, with its left edge at 300 and
                // its lower edge at 300.
                ui::testing::drag(
                    e, e->cropRectOnScreen().topRight(), e->cropRectOnScreen().bottomLeft() + QPointF(-50, 50));
            },
            QRect(300, 300 - smallest, smallest, smallest)},
        {"wheeled in by a notch",
            [](ui::ImageCropView *e) {
                const QPointF at = e->cropRectOnScreen().center();
                // An angle of 120 is one wheel notch, which takes a tenth off the side. 300
                // becomes 270 about the centre (450, 150), so the square starts at 450 - 135 = 315
                // and 150 - 135 = 15.
                QWheelEvent wheel(at, e->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(e, &wheel);
            },
            QRect(315, 15, 270, 270)},
        {"wheeled out beyond the picture",
            [](ui::ImageCropView *e) {
                const QPointF at = e->cropRectOnScreen().center();
                // Ten notches outwards at once; the square has no room to grow and stays as it
                // was.
                QWheelEvent wheel(at, e->mapToGlobal(at), QPoint(), QPoint(0, -1200), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(e, &wheel);
            },
            QRect(300, 0, 300, 300)},
    };
    screen->pick(ui::ImagePickerSourceType::PhotoLibrary);
    auto picker = ui::testing::presentedImagePicker();
    ASSERT_TRUE(picker);
    for (const Case &c : cases) {
        ASSERT_TRUE(ui::testing::chooseImageToEdit(ui::Image(wide))) << c.name;
        ui::ImageCropView *editor = ui::testing::imageEditor();
        // The expected sizes rest on a picture 296 points wide on screen, so a change of the
        // margins stops the test here instead of failing the cases one by one.
        ASSERT_NEAR(editor->imageRectOnScreen().width(), 296, 0.5);
        c.act(editor);
        EXPECT_EQ(editor->cropRect(), c.expected) << c.name;
        EXPECT_TRUE(QRect(0, 0, 900, 300).contains(editor->cropRect())) << c.name;
        // Goes back to the chooser, so the same picker gives the next case a fresh centre square.
        ASSERT_TRUE(ui::testing::cancelImageEdit()) << c.name;
    }
}

TEST_F(ImagePickerTest, CancellingTheEditStepSendsNothingAndGoesBackToTheChooser)
{
    screen->pick(ui::ImagePickerSourceType::Camera);
    auto picker = ui::testing::presentedImagePicker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(ui::testing::chooseImageToEdit(ui::Image(threeBands())));
    // The chooser is hidden during the edit step but kept, since cancelling that step has to bring
    // it back.
    EXPECT_TRUE(picker->fileChooser()->isHidden());
    ASSERT_TRUE(ui::testing::cancelImageEdit());
    EXPECT_FALSE(picker->isEditing());
    EXPECT_FALSE(picker->isAnswered());
    EXPECT_FALSE(picker->fileChooser()->isHidden());
    EXPECT_EQ(ui::testing::presentedImagePicker(), picker);
    EXPECT_EQ(screen->photo->tag(), 0);
    EXPECT_EQ(screen->cancels, 0);
    EXPECT_FALSE(ui::testing::confirmImageEdit()); // no edit step open any more

    // Another choice opens the step afresh, on the new picture's centre.
    ASSERT_TRUE(ui::testing::chooseImageToEdit(ui::Image(coordinates(100, 300))));
    // For a picture 100 wide and 300 high the side is 100 and y = (300 - 100) / 2 = 100, with
    // nothing left over from the earlier picture.
    EXPECT_EQ(ui::testing::imageEditor()->cropRect(), QRect(0, 100, 100, 100));
    // Cancels the whole picker while the edit step is open, which must reach the delegate as a
    // single cancel.
    ASSERT_TRUE(ui::testing::cancelImagePicker());
    EXPECT_EQ(screen->cancels, 1);
    EXPECT_EQ(screen->photo->tag(), 0);
}

TEST_F(ImagePickerTest, WithoutEditingThePictureIsSentAsChosen)
{
    screen->pick(ui::ImagePickerSourceType::PhotoLibrary, false);
    // With editing off there is no edit step to open, so this fails and leaves the picker waiting
    // for an answer.
    EXPECT_FALSE(ui::testing::chooseImageToEdit(ui::Image(threeBands())));
    ASSERT_TRUE(ui::testing::presentedImagePicker());
    ASSERT_TRUE(ui::testing::finishImagePicker(ui::Image(threeBands())));
    EXPECT_EQ(screen->photo->tag(), 1);
    EXPECT_TRUE(screen->photo->image().toQImage() == threeBands());
}

// A home of its own with a pictures folder, for as long as the test runs.
class PicturesHome
{
public:
    // The old values are read before the body overwrites them, so that the destructor can put them
    // back.
    PicturesHome() : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir(m_home.path()).mkpath(QStringLiteral("Pictures"));
        QDir(m_home.path()).mkpath(QStringLiteral("config"));
        qputenv("HOME", m_home.path().toUtf8());
        // On Linux the configuration folder can name another pictures folder, so it is moved along
        // with the home and starts out empty.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    }
    ~PicturesHome()
    {
        qputenv("HOME", m_oldHome);
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, so an unset one is removed again rather than left empty.
        if (m_oldConfig.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        }
    }
    QString pictures() const { return m_home.path() + QStringLiteral("/Pictures"); }

private:
    // Removes the folder when it is destroyed. That happens after the destructor body has restored
    // the environment, so the variables never point to a deleted folder.
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

// Types `name` into the chooser's file name line and presses Return, as a person would.
void typeIntoChooser(QFileDialog *chooser, const QString &name)
{
    // This is the object name of the line in Qt's own file dialog; a native dialog would not have
    // it. The assertion leaves only this helper, not the test that called it.
    auto *line = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->setText(name);
    QTest::keyClick(line, Qt::Key_Return);
}

bool aMessageBoxIsShown()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(top) != nullptr && top->isVisible())
            return true;
    }
    // A box embedded in a window is not a top-level widget, so the children of the active window
    // are searched too. Without an active window the list is empty.
    for (QMessageBox *box : QApplication::activeWindow() ? QApplication::activeWindow()->findChildren<QMessageBox *>()
                                                         : QList<QMessageBox *>()) {
        if (box->isVisible())
            return true;
    }
    return false;
}

TEST_F(ImagePickerTest, TheChooserSpeaksChineseStaysInsideThePickerAndStartsInThePictures)
{
    // Has to exist before the picker is made, because the chooser picks its starting folder from
    // this environment.
    PicturesHome home;
    const QString photoPath = home.pictures() + QStringLiteral("/card.png");
    ASSERT_TRUE(coordinates(400, 250).save(photoPath));
    screen->pick(ui::ImagePickerSourceType::PhotoLibrary);
    auto picker = ui::testing::presentedImagePicker();
    ASSERT_TRUE(picker);
    QFileDialog *chooser = picker->fileChooser();
    ASSERT_NE(chooser, nullptr);
    // Both sides are resolved to canonical paths, as the temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(home.pictures()).canonicalPath());
    EXPECT_FALSE(chooser->isWindow());
    EXPECT_TRUE(QRect(QPoint(), picker->view()->size()).contains(chooser->geometry()));
    auto *buttons = chooser->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Open)->text().contains(QStringLiteral("打开")));
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("取消")));
    ui::testing::pump(20);
    ui::testing::saveScreenshot(window, QStringLiteral("image_picker_chooser"));

    // A name that is not there is told inside the picker, in Chinese; nothing else opens.
    typeIntoChooser(chooser, QStringLiteral("no-such-card.png"));
    EXPECT_FALSE(aMessageBoxIsShown());
    EXPECT_TRUE(picker->refusalMessage().contains(QStringLiteral("no-such-card.png")));
    EXPECT_TRUE(picker->refusalMessage().contains(QStringLiteral("文件")));
    EXPECT_FALSE(picker->isAnswered());
    ui::testing::saveScreenshot(window, QStringLiteral("image_picker_chooser_missing"));

    // The photo of the folder opens the edit step.
    typeIntoChooser(chooser, photoPath);
    ASSERT_TRUE(picker->isEditing());
    // QImage treats pictures of different formats as unequal, and a loaded PNG need not have the
    // format of the generated one, so the expected picture is converted first.
    EXPECT_TRUE(ui::testing::imageEditor()->image()
        == coordinates(400, 250).convertToFormat(ui::testing::imageEditor()->image().format()));
    // A successful choice also clears the message left by the missing file.
    EXPECT_TRUE(picker->refusalMessage().isEmpty());
}

TEST(JpegEncoding, QualityScaleAndEdges)
{
    // Noise is hard to compress, so quality makes a clear difference in size; a plain picture
    // could come out much the same at both settings.
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
    const QByteArray low = ui::jpegData(noisy, 0.1);
    const QByteArray high = ui::jpegData(noisy, 1.0);
    EXPECT_LT(low.size(), high.size());
    EXPECT_EQ(ui::jpegData(noisy, 2.0), high); // clamped to the top of the scale
    EXPECT_TRUE(ui::jpegData(QImage(), 0.5).isEmpty());
    EXPECT_EQ(ui::jpegBase64(ui::Image(), 0.5), "");
    // The side is the shorter one, 40 of 40 x 90. The pixels were never filled in, so only the
    // size is checked.
    EXPECT_EQ(ui::centreSquare(QImage(40, 90, QImage::Format_RGB32)).size(), QSize(40, 40));
}

} // namespace
