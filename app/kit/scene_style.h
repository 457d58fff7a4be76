#pragma once
// The look shared by the app shell's scenes: colours and a few ready-made views.

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class ViewController;
class ImageView;
class Label;
class View;
} // namespace ui

namespace app::scenes {

// The application's blue, its darker shade, the grey of screen backgrounds and of hint texts.
inline const QColor kBrandBlue(91, 112, 185);
inline const QColor kScreenBackground(242, 243, 247);
inline const QColor kSeparator(224, 224, 229);
inline const QColor kHintText(142, 142, 147);

// A label with the given text, size, colour and alignment, added to `parent`.
ui::Label *addLabel(ui::View *parent, const QRectF &frame, const QString &text, double size, const QColor &color,
    Qt::Alignment alignment, bool bold = false);
// A filled, rounded main-action button with a white title, added to `parent`.
ui::Button *addMainButton(ui::View *parent, const QRectF &frame, const QString &title);
// A plain tinted text button, added to `parent`.
ui::Button *addTextButton(ui::View *parent, const QRectF &frame, const QString &title);
// A picture of the bundle's image `name` at `frame`, added to `parent`.
ui::ImageView *addImage(ui::View *parent, const QRectF &frame, const QString &name);
// A white panel (a card behind fields or rows), added to `parent`.
ui::View *addPanel(ui::View *parent, const QRectF &frame);
// A one-point separator line, added to `parent`.
ui::View *addSeparator(ui::View *parent, const QRectF &frame);

// A button titled `title` on the right of the navigation bar while `screen` is on top; a tap
// performs the segue `segue` of the screen's scene (a storyboard-triggered segue).
void barButtonSegue(ui::ViewController &screen, const QString &title, const std::string &segue);

// A tap handler that calls `method` of `screen` with the button as sender, as long as the screen
// lives (the handler holds it weakly). The screen must be held by a std::shared_ptr.
template <class Screen, class Sender>
std::function<void(ui::Button *)> action(Screen &screen, void (Screen::*method)(Sender *))
{
    std::weak_ptr<Screen> weak = std::static_pointer_cast<Screen>(screen.shared_from_this());
    return [weak, method](ui::Button *sender) {
        if (auto strong = weak.lock())
            ((*strong).*method)(sender);
    };
}

} // namespace app::scenes
