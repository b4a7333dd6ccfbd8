#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/scene.hpp"

namespace platform {

struct GotoOptions {
    std::string effect;  // "" (none), "fade" or "crossFade"
    double time = 500;   // ms for the whole effect
    SceneParams params;
};

// Named scenes and the change between them. The order of a change from A to B:
// B.create (when B has no view), B.show(will), A.hide(will), the effect, A.hide(did),
// B.show(did). A scene may remove itself from inside its own hide(did); its next visit creates
// it again from scratch. A second change while one is under way is refused and logged.
// An effect of T ms lasts T ms of the simulated clock `now` from the moment gotoScene is called,
// in whichever phase of a frame that happens.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    SceneManager(Group& layer, const double& now) : layer_(layer), now_(now) {}

    void registerScene(const std::string& name, Factory f);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }
    bool gotoScene(const std::string& name, GotoOptions opts = {});
    // Destroys a scene's view and object (the current one included: it stays current by name
    // only until the next change).
    void removeScene(const std::string& name);

    Scene* current() const;
    Scene* find(const std::string& name) const;
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    bool isChanging() const { return changing_; }

    // Engine: advances a running effect to the clock's time.
    void update();

  private:
    struct Change {
        std::string from, to;
        std::string effect;
        double time = 0, startedAt = 0, elapsed = 0;
        SceneParams params;
    };
    void finish();
    void applyEffect();
    std::shared_ptr<Scene> holder(const std::string& name) const;

    Group& layer_;
    const double& now_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Scene>> scenes_;
    std::string currentName_, previousName_;
    bool changing_ = false;
    Change change_;
};

}  // namespace platform
