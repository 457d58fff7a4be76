/*
 * Maps scene identifiers to factories and builds controllers from them, together with their child
 * scenes. Scenes and segues are first registered on a board obtained from named(). Instantiating
 * then runs the factory, attaches the controller to the board and follows its relationship segues,
 * which create the children through the same path. Definitions added later do not alter
 * controllers that already exist.
 */
#include "platform/controllers/storyboard.h"

#include <QString>
#include <QtDebug>

#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/tab_bar_controller.h"
#include "platform/controllers/view_controller.h"

namespace ui {

Storyboard::Storyboard(std::string name) : m_name(std::move(name)) { }

Storyboard &Storyboard::named(const std::string &name)
{
    // Intentionally never destroyed: controllers keep pointers to their storyboard.
    static auto *boards = new std::map<std::string, Storyboard *>();
    // An unknown name creates an empty board instead of failing, so a misspelt name shows up only
    // later, as a warning about a scene that is not there.
    auto it = boards->find(name);
    if (it == boards->end()) {
        it = boards->emplace(name, new Storyboard(name)).first;
    }
    return *it->second;
}

void Storyboard::registerScene(const std::string &sceneIdentifier, Factory factory)
{
    // Registering an identifier again replaces its factory.
    m_scenes[sceneIdentifier] = std::move(factory);
}

bool Storyboard::hasScene(const std::string &sceneIdentifier) const
{
    return m_scenes.count(sceneIdentifier) != 0;
}

void Storyboard::setInitialScene(const std::string &sceneIdentifier)
{
    m_initial = sceneIdentifier;
}

std::shared_ptr<ViewController> Storyboard::instantiateViewControllerWithIdentifier(const std::string &sceneIdentifier)
{
    const auto it = m_scenes.find(sceneIdentifier);
    // An empty factory counts as a missing scene, because calling an empty std::function throws.
    if (it == m_scenes.end() || !it->second) {
        qWarning().noquote() << "storyboard" << QString::fromStdString(m_name) << "has no scene"
                             << QString::fromStdString(sceneIdentifier);
        return nullptr;
    }
    const Factory factory = it->second; // a factory may register further scenes
    std::shared_ptr<ViewController> controller = factory();
    if (!controller) {
        return nullptr;
    }
    controller->attachToStoryboard(this, sceneIdentifier);
    attachRelationships(controller, sceneIdentifier);
    return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController()
{
    if (m_initial.empty()) {
        qWarning().noquote() << "storyboard" << QString::fromStdString(m_name) << "has no initial scene";
        return nullptr;
    }
    return instantiateViewControllerWithIdentifier(m_initial);
}

// Children are instantiated recursively, so relationship segues must not lead back to a scene that
// is still being built.
void Storyboard::attachRelationships(
    const std::shared_ptr<ViewController> &controller, const std::string &sceneIdentifier)
{
    std::vector<std::string> tabs;
    std::string navigationRoot;
    for (const SegueDefinition &segue : m_segues) {
        if (segue.source != sceneIdentifier) {
            continue;
        }
        if (segue.kind == SegueKind::TabRelationship) {
            tabs.push_back(segue.destination);
        } else if (segue.kind == SegueKind::NavigationRoot) {
            // Tabs collect in definition order, while for the navigation root the last definition
            // wins.
            navigationRoot = segue.destination;
        }
    }
    if (!tabs.empty()) {
        // The cast gives null for a controller of another class, and its tab definitions are then
        // ignored.
        if (auto tabBar = std::dynamic_pointer_cast<TabBarController>(controller)) {
            std::vector<std::shared_ptr<ViewController>> children;
            for (const std::string &tab : tabs) {
                if (auto child = instantiateViewControllerWithIdentifier(tab)) {
                    // A tab that cannot be created is left out and later ones move up: if the
                    // second of three fails, the third ends up at index 1.
                    children.push_back(child);
                }
            }
            tabBar->setViewControllers(children);
        }
    }
    if (!navigationRoot.empty()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(controller)) {
            if (auto root = instantiateViewControllerWithIdentifier(navigationRoot)) {
                navigation->setViewControllers({root});
            }
        }
    }
}

void Storyboard::defineSegue(
    const std::string &sourceScene, const std::string &identifier, SegueKind kind, const std::string &destinationScene)
{
    for (SegueDefinition &segue : m_segues) {
        if (segue.source == sourceScene && segue.identifier == identifier) {
            // Redefining a segue changes it in place, so a tab keeps its position. Source and
            // identifier form the key, so two tabs of one scene need different identifiers or the
            // second overwrites the first.
            segue.kind = kind;
            segue.destination = destinationScene;
            return;
        }
    }
    m_segues.push_back(SegueDefinition {sourceScene, identifier, kind, destinationScene});
}

const Storyboard::SegueDefinition *Storyboard::segueDefinition(
    const std::string &sourceScene, const std::string &identifier) const
{
    for (const SegueDefinition &segue : m_segues) {
        if (segue.source == sourceScene && segue.identifier == identifier) {
            // Points into m_segues, so it is valid only until defineSegue adds an entry or clear
            // is called.
            return &segue;
        }
    }
    return nullptr;
}

void Storyboard::clear()
{
    // The board itself stays in the map used by named(), so controllers' pointers to it remain
    // valid and it can be filled again.
    m_scenes.clear();
    m_segues.clear();
    m_initial.clear();
}

} // namespace ui
