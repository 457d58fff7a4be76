/*
 * Lets the user pick a picture file, crop it to a square if editing is allowed, and hands the
 * result to the delegate. The view holds the chooser with the edit step hidden above it. A chosen
 * path is read and then either answered at once or shown in the editor, where confirming answers
 * and cancelling goes back to the chooser. m_answered and m_editing guard these steps, so that a
 * picker answers at most once. Pickers on screen are also listed in a shared list of weak
 * pointers.
 */
#include "platform/media/image_picker_controller.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

#include "platform/media/image_crop_view.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {
namespace {

// Allocated once and never deleted, so the list is still usable while other static objects are
// destroyed at exit. Weak pointers keep the list from holding a dismissed picker alive.
std::vector<std::weak_ptr<ImagePickerController>> &presented()
{
    static auto *pickers = new std::vector<std::weak_ptr<ImagePickerController>>();
    return *pickers;
}

const QString kUnreadable = QStringLiteral("无法读取所选图片,请重新选择");

constexpr int kMessageHeight = 36;
constexpr int kEditBarHeight = 56;

// The user's pictures folder, or the home folder when there is none.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// Qt's file chooser as a widget inside the picker: read-only (no folders made, nothing renamed or
// deleted), and a name that does not exist is told in the picker's own message line instead of
// a message box of the chooser's (a window of its own, wider than the phone's, and an event loop
// that would wait in the middle of the picker).
class PictureFileDialog : public QFileDialog
{
public:
    PictureFileDialog(QWidget *parent, std::function<void(const QString &)> missing)
        : QFileDialog(parent), m_missing(std::move(missing))
    {
        // A QFileDialog is a window of its own by default; this flag makes it an ordinary child
        // widget of the picker.
        setWindowFlags(Qt::Widget);
        setSizeGripEnabled(false);
        // Besides staying inside the picker, Qt's own dialog is the one that has the child widgets
        // looked up below, so this must be set before they are searched for.
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::ReadOnly, true);
        setOption(QFileDialog::HideNameFilterDetails, true);
        setFileMode(QFileDialog::ExistingFile);
        setViewMode(QFileDialog::List);
        setNameFilter(QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif)"));
        setDirectory(picturesFolder());
        // A phone-wide chooser has no room for the places column and the view switches.
        for (const char *name : {"sidebar", "newFolderButton", "listModeButton", "detailModeButton"}) {
            // These are object names internal to Qt's dialog, so a part that is not found is
            // simply passed over.
            if (QWidget *part = findChild<QWidget *>(QLatin1String(name))) {
                part->hide();
            }
        }
    }

    // Checks the names before the base class does, since that would open its message box for a
    // missing file. Returning early leaves the chooser open for another try.
    void accept() override
    {
        const QStringList files = selectedFiles();
        for (const QString &file : files) {
            if (!QFileInfo::exists(file)) {
                m_missing(QFileInfo(file).fileName());
                return;
            }
        }
        // An existing file is chosen (fileSelected), a folder is opened.
        QFileDialog::accept();
    }

private:
    std::function<void(const QString &)> m_missing;
};

} // namespace

ImagePickerController::ImagePickerController() = default;
ImagePickerController::~ImagePickerController() = default;

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType)
{
    return true;
}

// Builds both steps at once as descendants of the root view; the members only point at them and
// stay null until this has run.
View *ImagePickerController::createView()
{
    auto *root = new View();
    root->setObjectName(QStringLiteral("imagePicker"));
    root->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight));
    root->setBackgroundColor(Qt::white);

    auto *heading = new Label(root);
    heading->setText(
        m_sourceType == ImagePickerSourceType::Camera ? QStringLiteral("拍照") : QStringLiteral("选择照片"));
    heading->setFont(boldSystemFont(17));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kNavigationBarHeight));

    m_message = new Label(root);
    m_message->setObjectName(QStringLiteral("imagePickerMessage"));
    m_message->setTextColor(QColor(200, 0, 0));
    m_message->setFont(systemFont(13));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setNumberOfLines(2);
    m_message->setFrame(QRectF(8, metrics::kNavigationBarHeight, metrics::kScreenWidth - 16, kMessageHeight));

    // The chooser lives inside the picker's screen; it never blocks in a loop of its own.
    m_chooser = new PictureFileDialog(root, [this](const QString &name) {
        // The text is looked up in Qt's own translations for QFileDialog. simplified() turns its
        // line breaks into spaces, so that it can wrap within the label's two lines.
        m_message->setText(QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                               .arg(name)
                               .simplified());
    });
    m_chooser->setGeometry(0, metrics::kNavigationBarHeight + kMessageHeight, metrics::kScreenWidth,
        metrics::kScreenHeight - metrics::kNavigationBarHeight - kMessageHeight);
    // With root as the context object, the connections end when the view is destroyed.
    QObject::connect(
        m_chooser, &QFileDialog::fileSelected, root, [this](const QString &path) { finishPickingFile(path); });
    QObject::connect(m_chooser, &QFileDialog::rejected, root, [this] { cancelPicking(); });
    m_chooser->show();

    // The edit step covers the whole picker while it is shown.
    m_editor = new View(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight), root);
    m_editor->setObjectName(QStringLiteral("imagePickerEditor"));
    m_editor->setBackgroundColor(Qt::black);
    auto *editHeading = new Label(QStringLiteral("移动和缩放"), m_editor);
    editHeading->setFont(boldSystemFont(17));
    editHeading->setTextColor(Qt::white);
    editHeading->setAlignment(Qt::AlignCenter);
    editHeading->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kNavigationBarHeight));
    m_cropView = new ImageCropView(m_editor);
    // The crop view gets the height between the heading and the button bar.
    m_cropView->setFrame(QRectF(0, metrics::kNavigationBarHeight, metrics::kScreenWidth,
        metrics::kScreenHeight - metrics::kNavigationBarHeight - kEditBarHeight));
    const double barTop = metrics::kScreenHeight - kEditBarHeight;
    m_cancelEditButton = new Button(m_editor);
    m_cancelEditButton->setTitle(QStringLiteral("取消"));
    m_cancelEditButton->setTitleColor(Qt::white);
    m_cancelEditButton->setFont(systemFont(17));
    m_cancelEditButton->setFrame(QRectF(8, barTop, 88, kEditBarHeight));
    m_cancelEditButton->addTapHandler([this](Button *) { showChooser(); });
    m_chooseButton = new Button(m_editor);
    m_chooseButton->setTitle(QStringLiteral("选取"));
    m_chooseButton->setTitleColor(Qt::white);
    m_chooseButton->setFont(boldSystemFont(17));
    m_chooseButton->setFrame(QRectF(metrics::kScreenWidth - 96, barTop, 88, kEditBarHeight));
    m_chooseButton->addTapHandler([this](Button *) { confirmEditing(); });
    m_editor->hide();
    return root;
}

void ImagePickerController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    auto &pickers = presented();
    // Pickers that were destroyed without disappearing are dropped here. Appending at the end
    // keeps the list in order of appearance.
    pickers.erase(
        std::remove_if(pickers.begin(), pickers.end(), [](const auto &p) { return p.expired(); }), pickers.end());
    // shared_from_this() requires the picker to be owned by a shared_ptr already.
    pickers.push_back(std::static_pointer_cast<ImagePickerController>(shared_from_this()));
}

void ImagePickerController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    auto &pickers = presented();
    pickers.erase(std::remove_if(pickers.begin(), pickers.end(),
                      [this](const auto &p) { return p.expired() || p.lock().get() == this; }),
        pickers.end());
}

std::vector<std::shared_ptr<ImagePickerController>> ImagePickerController::presentedPickers()
{
    std::vector<std::shared_ptr<ImagePickerController>> result;
    for (const auto &weak : presented()) {
        // Expired entries are skipped; the pointers returned keep their pickers alive for as long
        // as the caller holds them.
        if (auto picker = weak.lock()) {
            result.push_back(picker);
        }
    }
    return result;
}

QString ImagePickerController::refusalMessage() const
{
    return m_message != nullptr ? m_message->text() : QString();
}

void ImagePickerController::finishPicking(const Image &image)
{
    // A choice is also ignored while the edit step is open, so it cannot replace the picture being
    // cropped.
    if (m_answered || m_editing) {
        return;
    }
    if (image.isNull()) {
        // A picker can be answered before its view is loaded, in which case there is no label to
        // write to.
        if (m_message != nullptr) {
            m_message->setText(kUnreadable);
        }
        return;
    }
    if (m_allowsEditing) {
        // showEditor uses the view's widgets without checking them, so they must exist first. The
        // path without editing needs no view.
        loadViewIfNeeded();
        showEditor(image);
    } else {
        answer(image, image);
    }
}

void ImagePickerController::finishPickingFile(const QString &path)
{
    // A file that cannot be read arrives as a null image and is refused there.
    finishPicking(Image::fromFile(path));
}

void ImagePickerController::cancelPicking()
{
    if (m_answered) {
        return;
    }
    // Set before the delegate is called, so that a choice or cancel made from within that call is
    // ignored.
    m_answered = true;
    // The delegate may dismiss the picker and release its last owner; this reference keeps it
    // alive until the call returns.
    auto keep = shared_from_this();
    if (m_delegate != nullptr) {
        m_delegate->imagePickerControllerDidCancel(this);
    }
}

void ImagePickerController::showEditor(const Image &image)
{
    m_editing = true;
    // The uncropped picture is kept, because confirming sends it along with the square.
    m_picked = image;
    // An earlier refusal must not reappear when the person returns to the chooser.
    m_message->setText(QString());
    m_chooser->hide();
    m_cropView->setImage(image.toQImage());
    m_editor->show();
    m_editor->raise();
}

void ImagePickerController::showChooser()
{
    if (m_answered || !m_editing) {
        return;
    }
    // From here finishPicking accepts a choice again. The picture is released in both the picker
    // and the crop view.
    m_editing = false;
    m_picked = Image();
    m_cropView->setImage(QImage());
    m_editor->hide();
    // The chooser hid itself when the file was chosen.
    m_chooser->show();
}

void ImagePickerController::confirmEditing()
{
    if (m_answered || !m_editing) {
        return;
    }
    // The crop is cut from the picture's own pixels, not from the scaled copy on screen.
    answer(m_picked, Image(m_cropView->croppedImage()));
}

void ImagePickerController::answer(const Image &original, const Image &edited)
{
    // As in cancelPicking, the flag and the extra reference come before the delegate call, which
    // may start another answer or drop the picker. Without a delegate the picker still counts as
    // answered.
    m_answered = true;
    auto keep = shared_from_this();
    PickedMedia info;
    info.originalImage = original;
    info.editedImage = edited;
    if (m_delegate != nullptr) {
        m_delegate->imagePickerControllerDidFinishPickingMediaWithInfo(this, info);
    }
}

} // namespace ui
