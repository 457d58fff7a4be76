/*
 * Builds styled views and attaches each to the parent given, returning the pointer so that the
 * caller can go on adjusting it. Each view is created on its own, set up, and joined to the tree
 * only by the closing addSubview call. The two public button functions differ only in the type and
 * font they hand to one private helper. The last function adds no view: it puts a handler on the
 * screen's navigation item that performs a segue.
 */
#include "app/kit/scene_style.h"

#include "platform/controllers/view_controller.h"
#include "platform/media/image.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/views/view.h"

namespace app::scenes {

ui::Label *addLabel(ui::View *parent, const QRectF &frame, const QString &text, double size, const QColor &color,
    Qt::Alignment alignment, bool bold)
{
    auto *label = new ui::Label(text, nullptr);
    label->setFrame(frame);
    label->setFont(bold ? ui::boldSystemFont(size) : ui::systemFont(size));
    label->setTextColor(color);
    label->setAlignment(alignment);
    parent->addSubview(label);
    return label;
}

namespace {
ui::Button *addButton(
    ui::View *parent, const QRectF &frame, const QString &title, ui::ButtonType type, const QFont &font)
{
    auto *button = new ui::Button(type, nullptr);
    button->setFrame(frame);
    button->setTitle(title);
    button->setFont(font);
    parent->addSubview(button);
    return button;
}
} // namespace

ui::Button *addMainButton(ui::View *parent, const QRectF &frame, const QString &title)
{
    return addButton(parent, frame, title, ui::ButtonType::Rounded, ui::boldSystemFont(17));
}

ui::Button *addTextButton(ui::View *parent, const QRectF &frame, const QString &title)
{
    return addButton(parent, frame, title, ui::ButtonType::System, ui::systemFont(15));
}

ui::ImageView *addImage(ui::View *parent, const QRectF &frame, const QString &name)
{
    auto *picture = new ui::ImageView(ui::Image::named(name), nullptr);
    picture->setFrame(frame);
    parent->addSubview(picture);
    return picture;
}

ui::View *addPanel(ui::View *parent, const QRectF &frame)
{
    auto *panel = new ui::View(frame);
    panel->setBackgroundColor(Qt::white);
    parent->addSubview(panel);
    return panel;
}

ui::View *addSeparator(ui::View *parent, const QRectF &frame)
{
    // The line is as thick as the frame the caller passes; only the colour is fixed here.
    auto *line = new ui::View(frame);
    line->setBackgroundColor(kSeparator);
    parent->addSubview(line);
    return line;
}

void barButtonSegue(ui::ViewController &screen, const QString &title, const std::string &segue)
{
    // The screen must already be owned by a shared_ptr, so this cannot be called from its
    // constructor. The handler hangs on the screen's own navigation item, where a strong pointer
    // would make the screen keep itself alive.
    std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
    screen.navigationItem().setRightBarButtonItem(title, [weak, segue] {
        if (auto strong = weak.lock())
            strong->performSegueWithIdentifier(segue, nullptr);
    });
}

} // namespace app::scenes
