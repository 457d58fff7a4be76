#include "platform/overlays/notice.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/views/activity_indicator_view.h"
#include "platform/views/font.h"
#include "platform/runtime/time_scale.h"
#include "platform/views/view.h"

namespace ui {
namespace {

const char* const kMessageName = "briefNotice";
const char* const kActivityName = "activityNotice";

struct NoticeState {
  std::vector<Notice::Entry> history;
  std::vector<QPointer<QLabel>> shown;
};

NoticeState& state() {
  static NoticeState notices;
  return notices;
}

// The dark rounded box holding the centred spinner.
class ActivityBox : public QWidget {
 public:
  explicit ActivityBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(kActivityName));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 170); border-radius: 10px;"));
    auto* spinner = new ActivityIndicatorView(ActivityIndicatorStyle::WhiteLarge, this);
    spinner->setFrame(QRectF(21.5, 21.5, 37, 37));
    spinner->startAnimating();
  }
};

ActivityBox* activityOf(const View* view) {
  return view == nullptr ? nullptr : view->findChild<ActivityBox*>(QLatin1String(kActivityName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void Notice::showMessage(View* view, const QString& text) {
  if (view == nullptr || text.isEmpty()) {
    return;
  }
  NoticeState& notices = state();
  notices.history.push_back(Entry{QPointer<View>(view), text});
  if (auto* old = view->findChild<QLabel*>(QLatin1String(kMessageName), Qt::FindDirectChildrenOnly)) {
    old->hide();
    old->deleteLater();
  }
  auto* label = new QLabel(text, view);
  label->setObjectName(QLatin1String(kMessageName));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(systemFont(14));
  label->setStyleSheet(
      QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 190); border-radius: 8px; padding: 8px 12px; }"));
  const int maxWidth = std::max(80, view->width() - 60);
  // One line when it fits (padding 12 on each side), else wrapped at the widest allowed width.
  const int width = std::min(maxWidth, QFontMetrics(label->font()).horizontalAdvance(text) + 2 * 12 + 4);
  const int height = label->heightForWidth(width);
  label->setGeometry((view->width() - width) / 2, view->height() * 3 / 4 - height / 2, width, height);
  label->show();
  label->raise();
  notices.shown.erase(std::remove_if(notices.shown.begin(), notices.shown.end(),
                                     [](const QPointer<QLabel>& l) { return l.isNull(); }),
                      notices.shown.end());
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

void Notice::showActivity(View* view) {
  if (view == nullptr || activityOf(view) != nullptr) {
    return;
  }
  auto* box = new ActivityBox(view);
  box->setGeometry(view->width() / 2 - 40, view->height() / 2 - 40, 80, 80);
  box->show();
  box->raise();
}

void Notice::hideActivity(View* view) {
  if (ActivityBox* box = activityOf(view)) {
    box->hide();
    box->setParent(nullptr);
    box->deleteLater();
  }
}

bool Notice::activityShown(const View* view) { return activityOf(view) != nullptr; }

const std::vector<Notice::Entry>& Notice::history() { return state().history; }

std::vector<QString> Notice::messages() {
  std::vector<QString> texts;
  for (const Entry& entry : state().history) {
    texts.push_back(entry.text);
  }
  return texts;
}

QString Notice::lastMessage() { return state().history.empty() ? QString() : state().history.back().text; }

std::vector<QString> Notice::visibleMessages() {
  std::vector<QString> texts;
  for (const QPointer<QLabel>& label : state().shown) {
    if (label && !label->isHidden()) {
      texts.push_back(label->text());
    }
  }
  return texts;
}

void Notice::clearHistory() {
  state().history.clear();
  auto& shown = state().shown;
  shown.erase(std::remove_if(shown.begin(), shown.end(), [](const QPointer<QLabel>& l) { return l.isNull(); }), shown.end());
}

}  // namespace ui
