#include "platform/overlays/notice.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/runtime/time_scale.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_field.h"
#include "platform/views/text_view.h"
#include "platform/views/view.h"

namespace ui {
namespace {

const char *const kMessageName = "briefNotice";
const char *const kActivityName = "activityNotice";

struct NoticeState
{
    std::vector<Notice::Entry> history;
    std::vector<QPointer<QLabel>> shown;
};

NoticeState &state()
{
    static NoticeState notices;
    return notices;
}

// The dark rounded box holding the centred spinner.
class ActivityBox : public QWidget
{
public:
    explicit ActivityBox(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QLatin1String(kActivityName));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 170); border-radius: 10px;"));
        auto *spinner = new ActivityIndicatorView(ActivityIndicatorStyle::WhiteLarge, this);
        spinner->setFrame(QRectF(21.5, 21.5, 37, 37));
        spinner->startAnimating();
    }
};

// The controls of `view` a user taps or reads while a notice is up (buttons, text fields and
// views, segmented controls), in the coordinates of `view`.
std::vector<QRect> controlsOver(const View *view)
{
    std::vector<QRect> rects;
    for (QWidget *widget : view->findChildren<QWidget *>()) {
        const bool control = qobject_cast<Button *>(widget) != nullptr || qobject_cast<TextField *>(widget) != nullptr
            || qobject_cast<TextView *>(widget) != nullptr || qobject_cast<SegmentedControl *>(widget) != nullptr;
        if (control && widget->isVisibleTo(view)) {
            rects.push_back(QRect(widget->mapTo(view, QPoint(0, 0)), widget->size()));
        }
    }
    return rects;
}

// The other brief notices shown in the same window, in the coordinates of `view`.
std::vector<QRect> noticesOver(const View *view, const QLabel *except)
{
    std::vector<QRect> rects;
    QWidget *window = view->window();
    for (const QPointer<QLabel> &shown : state().shown) {
        if (shown && shown != except && !shown->isHidden() && shown->window() == window) {
            rects.push_back(
                QRect(shown->mapTo(window, QPoint(0, 0)) - view->mapTo(window, QPoint(0, 0)), shown->size()));
        }
    }
    return rects;
}

// Puts the notice low in the middle of the part of `view` its window shows. Where that would
// cover a control or another notice, it goes to the nearest height that covers none (below
// first, then above); where every height covers one, it stays low in the middle.
void place(QLabel *label, View *view)
{
    const int maxWidth = std::max(80, view->width() - 60);
    // One line when it fits (padding 12 on each side), else wrapped at the widest allowed width.
    const int width = std::min(maxWidth, QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2 * 12 + 4);
    const int height = label->heightForWidth(width);
    QRect shown = view->rect();
    if (QWidget *window = view->window(); window != view) {
        shown &= QRect(-view->mapTo(window, QPoint(0, 0)), window->size());
    }
    if (shown.height() < height) {
        shown = view->rect();
    }
    const int x = (view->width() - width) / 2;
    const int preferred = shown.top() + shown.height() * 3 / 4 - height / 2;
    std::vector<QRect> obstacles = controlsOver(view);
    const std::vector<QRect> others = noticesOver(view, label);
    obstacles.insert(obstacles.end(), others.begin(), others.end());
    const auto free = [&](int y) {
        const QRect rect(x, y, width, height);
        // A margin keeps the notice from touching what it avoids.
        const QRect margin = rect.adjusted(0, -4, 0, 4);
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect &o) { return o.intersects(margin); });
    };
    const int top = shown.top() + 8;
    const int bottom = shown.bottom() - 8 - height;
    int y = std::clamp(preferred, top, std::max(top, bottom));
    if (!free(y)) {
        for (int step = 2; step <= shown.height(); step += 2) {
            if (y + step <= bottom && free(y + step)) {
                y += step;
                break;
            }
            if (y - step >= top && free(y - step)) {
                y -= step;
                break;
            }
        }
    }
    label->setGeometry(x, free(y) ? y : std::clamp(preferred, top, std::max(top, bottom)), width, height);
}

// Places a notice again when the view it is shown over changes its size. Lives as long as the notice.
class Placer : public QObject
{
public:
    Placer(QLabel *label, View *view) : QObject(label), m_label(label), m_view(view) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared as objects: the view may be half destroyed when its last events come.
        if (watched == m_view.data() && event->type() == QEvent::Resize && m_label) {
            if (auto *view = qobject_cast<View *>(watched)) {
                place(m_label, view);
            }
        }
        return false;
    }

private:
    QPointer<QLabel> m_label;
    QPointer<QObject> m_view;
};

ActivityBox *activityOf(const View *view)
{
    return view == nullptr ? nullptr
                           : view->findChild<ActivityBox *>(QLatin1String(kActivityName), Qt::FindDirectChildrenOnly);
}

} // namespace

void Notice::showMessage(View *view, const QString &text)
{
    if (view == nullptr || text.isEmpty()) {
        return;
    }
    NoticeState &notices = state();
    notices.history.push_back(Entry {QPointer<View>(view), text});
    if (auto *old = view->findChild<QLabel *>(QLatin1String(kMessageName), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    auto *label = new QLabel(text, view);
    label->setObjectName(QLatin1String(kMessageName));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(systemFont(14));
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: rgba(0, 0, 0, 190); border-radius: 8px; padding: 8px 12px; }"));
    notices.shown.erase(std::remove_if(notices.shown.begin(), notices.shown.end(),
                            [](const QPointer<QLabel> &l) { return l.isNull(); }),
        notices.shown.end());
    place(label, view);
    // A view shown before its screen is laid out is resized later: the notice follows it.
    view->installEventFilter(new Placer(label, view));
    label->show();
    label->raise();
    notices.shown.push_back(label);
    const int ms = Time::record(QStringLiteral("notice"), kBriefDuration);
    QPointer<QLabel> guard(label);
    QTimer::singleShot(ms, label, [guard] {
        if (guard) {
            guard->hide();
            guard->deleteLater();
        }
    });
}

void Notice::showActivity(View *view)
{
    if (view == nullptr || activityOf(view) != nullptr) {
        return;
    }
    auto *box = new ActivityBox(view);
    box->setGeometry(view->width() / 2 - 40, view->height() / 2 - 40, 80, 80);
    box->show();
    box->raise();
}

void Notice::hideActivity(View *view)
{
    if (ActivityBox *box = activityOf(view)) {
        box->hide();
        box->setParent(nullptr);
        box->deleteLater();
    }
}

bool Notice::activityShown(const View *view)
{
    return activityOf(view) != nullptr;
}

const std::vector<Notice::Entry> &Notice::history()
{
    return state().history;
}

std::vector<QString> Notice::messages()
{
    std::vector<QString> texts;
    for (const Entry &entry : state().history) {
        texts.push_back(entry.text);
    }
    return texts;
}

QString Notice::lastMessage()
{
    return state().history.empty() ? QString() : state().history.back().text;
}

std::vector<QString> Notice::visibleMessages()
{
    std::vector<QString> texts;
    for (const QPointer<QLabel> &label : state().shown) {
        if (label && !label->isHidden()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

void Notice::clearHistory()
{
    state().history.clear();
    auto &shown = state().shown;
    shown.erase(
        std::remove_if(shown.begin(), shown.end(), [](const QPointer<QLabel> &l) { return l.isNull(); }), shown.end());
}

} // namespace ui
