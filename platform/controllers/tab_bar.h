#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "platform/views/view.h"

class QAbstractButton;

namespace ui {

class TabBarItem;

// The row of tab buttons at the bottom of a tab bar controller. Each button shows an item's
// picture and title; the selected one is drawn in the tint colour.
class TabBar : public View
{
public:
    explicit TabBar(QWidget *parent = nullptr);

    // The colour of the selected item; invalid (the default blue is used) until set.
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor &color);

    // Shows one button per item, in order (the items stay owned by their controllers).
    void setItems(const std::vector<TabBarItem *> &items);
    const std::vector<TabBarItem *> &items() const { return m_items; }
    // Index of the selected item, -1 when there is none.
    int selectedIndex() const { return m_selected; }
    TabBarItem *selectedItem() const;
    // Marks an item selected without telling anyone.
    void setSelectedIndex(int index);
    // The button of item `index` (tests click it like a user), or null.
    QAbstractButton *buttonAt(int index) const;

    // Called with the index of a button the user tapped.
    void setTapHandler(std::function<void(int)> handler) { m_tapped = std::move(handler); }
    // Redraws titles and pictures after an item changed.
    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutButtons();

    std::vector<TabBarItem *> m_items;
    std::vector<QAbstractButton *> m_buttons;
    int m_selected = -1;
    QColor m_tint;
    std::function<void(int)> m_tapped;
};

} // namespace ui
