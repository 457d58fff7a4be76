#pragma once

#include <QPointer>
#include <QString>
#include <vector>

namespace ui {

class View;

// The transient notices: a brief text over a screen that goes away by itself (after about two
// seconds, time-scaled), and a centred activity spinner over a screen until it is hidden. They
// never block. Tests read what was shown from the history. Main thread only.
class Notice
{
public:
    // One brief notice as shown.
    struct Entry
    {
        QPointer<View> view; // the view it was shown over (null once that view is gone)
        QString text;
    };

    // Nominal lifetime of a brief notice, in seconds.
    static constexpr double kBriefDuration = 2.0;

    // Shows `text` low in the middle of the part of `view` the window shows, moved up or down
    // where it would cover a button, a text field or view, a segmented control of `view` or another
    // notice of the window, and placed again when the view is resized; a notice still shown over
    // the same view is replaced. A null view or an empty text shows nothing (and is not recorded).
    static void showMessage(View *view, const QString &text);
    // Shows the spinner centred over `view`; a second show over the same view is ignored.
    static void showActivity(View *view);
    // Removes the spinner over `view`; nothing happens when there is none.
    static void hideActivity(View *view);
    static bool activityShown(const View *view);

    // Every brief notice shown since the last clearHistory, oldest first.
    static const std::vector<Entry> &history();
    // Their texts only.
    static std::vector<QString> messages();
    // The text of the newest brief notice, "" when none.
    static QString lastMessage();
    // The brief notices still on screen, oldest first.
    static std::vector<QString> visibleMessages();
    static void clearHistory();
};

} // namespace ui
