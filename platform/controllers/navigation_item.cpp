#include "platform/controllers/navigation_item.h"

namespace ui {

void NavigationItem::setTitle(const QString& title) {
  if (title == m_title) {
    return;
  }
  m_title = title;
  notify();
}

void NavigationItem::setHidesBackButton(bool hides) {
  if (hides == m_hidesBackButton) {
    return;
  }
  m_hidesBackButton = hides;
  notify();
}

void NavigationItem::notify() const {
  if (m_changed) {
    m_changed();
  }
}

}  // namespace ui
