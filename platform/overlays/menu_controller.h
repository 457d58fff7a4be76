#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

class QMenu;

namespace ui {

class View;

// One item of the edit menu: its title and the action it sends up the responder chain.
struct MenuItem
{
    QString title;
    std::string action; // the action name, e.g. "item_DeleteAction:"
    bool operator==(const MenuItem &other) const { return title == other.title && action == other.action; }
};

// The shared edit menu. It is shown next to a target rectangle and offers only the items that
// some responder in the chain of the current first responder can perform; choosing an item sends
// its action from the first responder up the chain and hides the menu. Main thread only.
class MenuController
{
public:
    static MenuController &shared();
    MenuController(const MenuController &) = delete;
    MenuController &operator=(const MenuController &) = delete;

    void setMenuItems(const std::vector<MenuItem> &items);
    const std::vector<MenuItem> &menuItems() const { return m_items; }

    // The rectangle (in `view`'s bounds coordinates) the menu points at.
    void setTargetRect(const QRectF &rect, View *view);
    QRectF targetRect() const { return m_target; }
    View *targetView() const;

    // Showing needs a target view and at least one performable item; otherwise the menu stays
    // hidden. `animated` is accepted and has the same immediate effect.
    void setMenuVisible(bool visible, bool animated);
    bool isMenuVisible() const;
    // The items offered now (performable through the chain of the current first responder).
    std::vector<MenuItem> visibleItems() const;

    // What choosing offered item `index` (of visibleItems) does; false when there is no such item
    // or the menu is hidden.
    bool trigger(int index);
    // The Qt menu while it is shown (for drivers and screenshots), else null.
    QMenu *menuWidget() const;

private:
    MenuController();
    ~MenuController();

    std::vector<MenuItem> m_items;
    QRectF m_target;
    QPointer<View> m_view;
    QPointer<QMenu> m_menu;
    std::vector<MenuItem> m_offered;
};

} // namespace ui
