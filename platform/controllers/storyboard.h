#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/segue.h"

namespace ui {

class ViewController;

// A registry of scenes standing in for a storyboard resource. Scene builders of each subsystem
// register a factory per scene identifier ("sbid_..." for scenes that code instantiates, names
// of our own for the others) and the segues that leave each scene. Main thread only.
class Storyboard
{
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    struct SegueDefinition
    {
        std::string source;     // scene identifier of the source
        std::string identifier; // segue identifier (matched exactly)
        SegueKind kind = SegueKind::Push;
        std::string destination; // scene identifier of the destination, in the same storyboard
    };

    Storyboard(const Storyboard &) = delete;
    Storyboard &operator=(const Storyboard &) = delete;

    // The storyboard of that name ("MainStoryboard", "Storyboard2"), created empty on first use
    // and never destroyed.
    static Storyboard &named(const std::string &name);

    const std::string &name() const { return m_name; }

    // Registers (or replaces) the factory of a scene. The factory makes a new controller each
    // time; it should not load the controller's view.
    void registerScene(const std::string &sceneIdentifier, Factory factory);

    // Registers a scene of class Controller (default-constructible) whose view is made by
    // `builder` when the view loads. `configure`, when given, runs on every new controller right
    // away: what the scene sets before any view exists (title, tab bar item, navigation item).
    template <class Controller>
    void registerScene(const std::string &sceneIdentifier, std::function<void(Controller &)> builder,
        std::function<void(Controller &)> configure = {});

    bool hasScene(const std::string &sceneIdentifier) const;

    // The scene instantiateInitialViewController makes.
    void setInitialScene(const std::string &sceneIdentifier);
    const std::string &initialScene() const { return m_initial; }

    // A new controller of the scene, knowing this storyboard and its scene identifier; its tab
    // and navigation relationships are instantiated with it. Null (and a line on the error
    // stream) for an unknown identifier.
    std::shared_ptr<ViewController> instantiateViewControllerWithIdentifier(const std::string &sceneIdentifier);
    std::shared_ptr<ViewController> instantiateInitialViewController();

    // Defines (or replaces) the segue `identifier` leaving `sourceScene`.
    void defineSegue(const std::string &sourceScene, const std::string &identifier, SegueKind kind,
        const std::string &destinationScene);

    // The definition of `identifier` leaving `sourceScene`, or null.
    const SegueDefinition *segueDefinition(const std::string &sourceScene, const std::string &identifier) const;

    // Removes every scene, segue and the initial scene (for tests that build their own scenes).
    void clear();

private:
    explicit Storyboard(std::string name);
    void attachRelationships(const std::shared_ptr<ViewController> &controller, const std::string &sceneIdentifier);

    std::string m_name;
    std::string m_initial;
    std::map<std::string, Factory> m_scenes;
    std::vector<SegueDefinition> m_segues; // in definition order (tab order for relationships)
};

// Controller is complete where this is used (the scene builder includes its screen's header).
template <class Controller>
void Storyboard::registerScene(const std::string &sceneIdentifier, std::function<void(Controller &)> builder,
    std::function<void(Controller &)> configure)
{
    registerScene(sceneIdentifier, [builder, configure]() -> std::shared_ptr<ViewController> {
        auto controller = std::make_shared<Controller>();
        if (configure) {
            configure(*controller);
        }
        if (builder) {
            controller->setViewBuilder(
                [builder](ViewController &loaded) { builder(static_cast<Controller &>(loaded)); });
        }
        return controller;
    });
}

} // namespace ui
