/*
 * Carries out one transition by passing the destination to the navigation, presentation or window
 * root code that its kind selects. The segue keeps both controllers alive through shared
 * references and has no state that perform changes.
 */
#include "platform/controllers/segue.h"

#include <QtDebug>

#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/view_controller.h"
#include "platform/controllers/window_root.h"

namespace ui {

Segue::Segue(std::string identifier, SegueKind kind, std::shared_ptr<ViewController> source,
    std::shared_ptr<ViewController> destination)
    : m_identifier(std::move(identifier)),
      m_kind(kind),
      m_source(std::move(source)),
      m_destination(std::move(destination))
{ }

void Segue::perform() const
{
    if (!m_source || !m_destination) {
        return;
    }
    switch (m_kind) {
    case SegueKind::Push:
        if (auto navigation = m_source->navigationController()) {
            navigation->pushViewController(m_destination, true);
        } else {
            qWarning().noquote() << "segue" << QString::fromStdString(m_identifier)
                                 << "pushes from a controller without a navigation controller - nothing performed";
        }
        break;
    case SegueKind::PopBack:
        if (auto navigation = m_source->navigationController()) {
            // The destination must be on the stack below the top; otherwise popToViewController
            // leaves everything as it is.
            navigation->popToViewController(m_destination, true);
        }
        break;
    case SegueKind::Present:
        m_source->presentViewController(m_destination, true);
        break;
    case SegueKind::ReplaceRoot:
        replaceWindowRoot(m_source, m_destination);
        break;
    case SegueKind::ReplaceRootInNavigation: {
        // The destination is adopted by the new navigation controller before that controller goes
        // to the window.
        replaceWindowRoot(m_source, NavigationController::withRoot(m_destination));
        break;
    }
    // Storyboard::attachRelationships handles these two while it creates the scene, so there is
    // nothing to perform here.
    case SegueKind::TabRelationship:
    case SegueKind::NavigationRoot:
        break;
    }
}

} // namespace ui
