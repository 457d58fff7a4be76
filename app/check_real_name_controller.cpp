/*
 * Collects a name, an identity number and two document photos, checks them and submits them in the
 * background. A tap on a photo records which image view is waiting, and the picker's delegate call
 * then puts the picture there and tags the view as chosen. Submitting reads those tags along with
 * the text fields, moves the data into a shared Submission for the worker, and lets the completion
 * on the main thread report the result. The guard keeps a second submission from starting while
 * one runs.
 */
#include "app/check_real_name_controller.h"

#include <memory>
#include <string>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/personal_info_api.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/media/image.h"
#include "platform/media/image_encoding.h"
#include "platform/overlays/notice.h"
#include "platform/views/image_view.h"
#include "platform/views/segmented_control.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "service/net_sys_user_veh.h"

namespace {

constexpr double kPhotoQuality = 0.5;
// Tag 0 means the image view still shows its placeholder; firstInputError tests for it.
constexpr int kPhotoChosenTag = 1;

// What one submission sends. The photos live only here, in memory, and are dropped as soon as
// the call has returned.
struct Submission
{
    NetSysUserVeh::UserInfo user;
    std::string name;
    std::string identityNumber;
    std::string frontPhoto;
    std::string backPhoto;
    // The API object lives with the data so that its error text is still there when the completion
    // reads it.
    PersonalInfo_API api;
    bool accepted = false;
};

} // namespace

Check_RealNameController::Check_RealNameController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void Check_RealNameController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    _usrInfo = NetSysUserVeh::instance()->userInfo();
    XM->setDelegate(this);
    SFZMHM->setDelegate(this);
    // The views must accept touches for the tap recognizers below to fire.
    frontImage->setUserInteractionEnabled(true);
    backImage->setUserInteractionEnabled(true);
    frontImage->addGestureRecognizer(
        new ui::TapGestureRecognizer([this](ui::GestureRecognizer *) { frontImagePress(); }));
    backImage->addGestureRecognizer(
        new ui::TapGestureRecognizer([this](ui::GestureRecognizer *) { backImagePress(); }));
}

void Check_RealNameController::frontImagePress()
{
    // Segment 0 is the camera; another index, including that of no selection, opens the photo
    // library.
    gotoImagePicker(segCameraOrPhoto->selectedSegmentIndex() == 0 ? ui::ImagePickerSourceType::Camera
                                                                  : ui::ImagePickerSourceType::PhotoLibrary,
        frontImage);
}

void Check_RealNameController::backImagePress()
{
    gotoImagePicker(segCameraOrPhoto->selectedSegmentIndex() == 0 ? ui::ImagePickerSourceType::Camera
                                                                  : ui::ImagePickerSourceType::PhotoLibrary,
        backImage);
}

void Check_RealNameController::gotoImagePicker(ui::ImagePickerSourceType sourceType, ui::ImageView *imageView)
{
    // Stored before the picker is shown, because the delegate call brings the picture but not the
    // view it is meant for.
    _cur_recv_imgView = imageView;
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->setDelegate(this);
    picker->setAllowsEditing(true);
    picker->setSourceType(sourceType);
    presentViewController(picker, true);
}

void Check_RealNameController::imagePickerControllerDidFinishPickingMediaWithInfo(
    ui::ImagePickerController *, const ui::PickedMedia &info)
{
    dismissViewControllerAnimated(true);
    if (_cur_recv_imgView == nullptr)
        return;
    // The edited picture is used, which the picker supplies because editing was allowed in
    // gotoImagePicker.
    _cur_recv_imgView->setImage(ui::Image(info.editedImage));
    _cur_recv_imgView->setTag(kPhotoChosenTag);
}

void Check_RealNameController::imagePickerControllerDidCancel(ui::ImagePickerController *)
{
    dismissViewControllerAnimated(true);
}

// The checks run in the order of the form and stop at the first failure. With an empty name and no
// photos, for example, the user is asked for the name first.
QString Check_RealNameController::firstInputError() const
{
    if (XM->text().isEmpty())
        return QStringLiteral("请输入姓名");
    if (SFZMHM->text().isEmpty())
        return QStringLiteral("请输入身份证明号码");
    // Comes after the empty check so that a blank field gets its own message instead of the one
    // for a wrong number.
    if (!EXAPI::Check_SFZHM(SFZMHM->text()))
        return QStringLiteral("身份证明号码不正确");
    if (frontImage->tag() == 0)
        return QStringLiteral("请选择证件正面照片");
    if (backImage->tag() == 0)
        return QStringLiteral("请选择证件背面照片");
    return QString();
}

void Check_RealNameController::doneAction(ui::Responder *)
{
    // Tested first so that a repeated tap neither encodes the photos again nor shows a second
    // activity indicator.
    if (m_submitGuard.running())
        return;
    const QString refusal = firstInputError();
    if (!refusal.isEmpty()) {
        ui::Notice::showMessage(view(), refusal);
        return;
    }
    auto submission = std::make_shared<Submission>();
    // Encoding happens here on the main thread since it reads the image views; the worker gets
    // finished strings.
    submission->frontPhoto = ui::jpegBase64(frontImage->image().toQImage(), kPhotoQuality);
    submission->backPhoto = ui::jpegBase64(backImage->image().toQImage(), kPhotoQuality);
    submission->name = XM->text().toStdString();
    submission->identityNumber = SFZMHM->text().toStdString();
    submission->user = _usrInfo;
    ui::Notice::showActivity(view());
    auto self = std::static_pointer_cast<Check_RealNameController>(shared_from_this());
    runGuardedAsyncThenMain(
        self, &Check_RealNameController::m_submitGuard,
        [submission] {
            Submission &s = *submission;
            s.accepted = s.api.verifyRealName(s.user, s.name, s.identityNumber, s.frontPhoto, s.backPhoto);
            // Swapping with an empty string releases the buffer at once, whereas clear() may keep
            // its capacity. The completion still holds the Submission, so the photos would
            // otherwise stay in memory until it is done.
            std::string().swap(s.frontPhoto);
            std::string().swap(s.backPhoto);
        },
        [self, submission] {
            // Done before the result is looked at, so the indicator goes away on failure as well.
            ui::Notice::hideActivity(self->view());
            if (!submission->accepted) {
                EXAPI::MessageBox(failureText(submission->api.error));
                // The screen stays open with its input, and since the guard is already released
                // the user can submit again.
                return;
            }
            EXAPI::MessageBox(QStringLiteral("提交成功"));
            // Set only after acceptance, first in this screen's copy, which then becomes the
            // holder's record.
            self->_usrInfo.SMBJ = "0";
            NetSysUserVeh::instance()->setUserInfo(self->_usrInfo);
            if (auto navigation = self->navigationController())
                navigation->popViewControllerAnimated(true);
        });
}

void Check_RealNameController::cancelAction(ui::Responder *) { }

void Check_RealNameController::tableViewDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
}

bool Check_RealNameController::textFieldShouldReturn(ui::TextField *textField)
{
    textField->resignFirstResponder();
    return true;
}
