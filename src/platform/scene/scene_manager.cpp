/*
 * Keeps scenes by name and moves from one to another. gotoScene builds or reuses the target, runs
 * the Will hooks and either finishes at once or leaves the change running; update then derives
 * both alphas from the clock, and finish runs the Did hooks. change_ describes the running change
 * and counts only while changing_ is true. Scenes are looked up by name again after a hook has
 * run, since a hook may have removed one.
 */
#include "platform/scene/scene_manager.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace platform {

void SceneManager::registerScene(const std::string& name, Factory f) {
    factories_[name] = std::move(f);
}

std::shared_ptr<Scene> SceneManager::holder(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second;
}

// The pointer is borrowed: once the scene is removed it must not be used, so look it up again
// rather than keep it.
Scene* SceneManager::find(const std::string& name) const {
    return holder(name).get();
}

Scene* SceneManager::current() const {
    return find(currentName_);
}

bool SceneManager::gotoScene(const std::string& name, GotoOptions opts) {
    if (changing_) {
        log("Scene change to \"", name, "\" ignored: a change to \"", change_.to,
            "\" is under way");
        return false;
    }
    if (!factories_.count(name)) {
        log("Scene \"", name, "\" is not registered");
        return false;
    }
    // A current scene that was removed keeps its name but has no holder, so it passes this test
    // and is built again.
    if (name == currentName_ && holder(name)) {
        log("Scene \"", name, "\" is already showing");
        return false;
    }
    changing_ = true;
    change_ =
        Change{currentName_, name, opts.effect, std::max(0.0, opts.time), now_, 0, opts.params};
    if (change_.effect != "" && change_.effect != "fade" && change_.effect != "crossFade") {
        logOnce("effect:" + change_.effect,
                "Scene effect \"" + change_.effect + "\" is not known; using \"crossFade\"");
        change_.effect = "crossFade";
    }

    auto to = holder(name);
    if (!to) {
        to = std::shared_ptr<Scene>(factories_[name]());
        to->name_ = name;
        to->view_ = std::make_shared<Group>();
        to->view_->debugName = "scene:" + name;
        scenes_[name] = to;
        layer_.insert(to->view_);
        to->create(change_.params);
    } else {
        layer_.insert(to->view_);  // on top of the scene it replaces
    }
    // Looked up afresh because create may have removed the scene; the local `to` would still keep
    // the object alive and hide that.
    if (auto still = holder(name); still && still->view_) {
        still->view_->isVisible = true;
        still->view_->alpha = change_.effect.empty() ? 1 : 0;
        still->show(ScenePhase::Will, change_.params);
    }
    if (auto from = holder(change_.from)) from->hide(ScenePhase::Will);
    if (change_.effect.empty() || change_.time <= 0) {
        finish();
    } else {
        applyEffect();
    }
    return true;
}

void SceneManager::applyEffect() {
    auto from = holder(change_.from);
    auto to = holder(change_.to);
    // With 375 ms of a 500 ms effect elapsed, t is 0.75: a fade gives alphas 0 and 0.5, a
    // crossFade 0.25 and 0.75.
    double t = change_.time > 0 ? std::min(1.0, change_.elapsed / change_.time) : 1.0;
    double fromAlpha = 1, toAlpha = 1;
    if (change_.effect == "fade") {
        // Out to black over the first half, in over the second.
        fromAlpha = t < 0.5 ? 1 - 2 * t : 0;
        toAlpha = t < 0.5 ? 0 : 2 * t - 1;
    } else {
        fromAlpha = 1 - t;
        toAlpha = t;
    }
    if (from && from->view_) from->view_->alpha = fromAlpha;
    if (to && to->view_) to->view_->alpha = toAlpha;
}

void SceneManager::update() {
    if (!changing_) return;
    // Measured from the start rather than counted by frames: a change started earlier in this
    // frame has had no time yet.
    change_.elapsed = now_ - change_.startedAt;
    applyEffect();
    // The small tolerance keeps a rounding error in the clock from costing the change one more
    // update.
    if (change_.elapsed >= change_.time - 1e-6) finish();
}

void SceneManager::finish() {
    // A copy, because the last hook may start a new change, which overwrites change_ while these
    // names and params are still needed.
    Change c = change_;
    previousName_ = c.from;
    currentName_ = c.to;
    if (auto to = holder(c.to); to && to->view_) to->view_->alpha = 1;
    if (auto from = holder(c.from); from && c.from != c.to) {
        if (from->view_) {
            from->view_->isVisible = false;
            from->view_->alpha = 1;
        }
        from->hide(ScenePhase::Did);  // may remove itself; `from` keeps it alive until we return
    }
    // Cleared before the last hook, so show(Did) may call gotoScene; from hide(Did) above, such a
    // call is still refused.
    changing_ = false;
    if (auto to = holder(c.to)) to->show(ScenePhase::Did, c.params);
}

void SceneManager::removeScene(const std::string& name) {
    // Holds the scene through destroy, although it has left the map by then and find no longer
    // returns it.
    auto s = holder(name);
    if (!s) return;
    scenes_.erase(name);
    s->destroy();
    if (s->view_) s->view_->removeSelf();
}

}  // namespace platform
