#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/scenes.hpp"
#include "game/shell/sound_names.hpp"
#include "platform/display/group.hpp"
#include "shell_harness.hpp"

namespace title_test {

// Every object under `root` with that debug name, in drawing order.
inline void collectNamed(platform::DisplayObject& root, const std::string& name,
                         std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
    if (root.debugName == name) out.push_back(root.shared_from_this());
    if (auto* g = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : g->children()) collectNamed(*child, name, out);
    }
}

inline std::vector<std::shared_ptr<platform::DisplayObject>> allNamed(platform::DisplayObject& root,
                                                                      const std::string& name) {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    collectNamed(root, name, out);
    return out;
}

// Records each visit of a scene that the title leads to, with the slot it was given.
struct Arrival {
    int visits = 0;
    int mode = -1;
    double askedAt = -1, shownAt = -1;
};

class ArrivalScene : public platform::Scene {
  public:
    explicit ArrivalScene(Arrival& a) : a_(a) {}
    void create(const platform::SceneParams& p) override {
        ++a_.visits;
        a_.mode = p.getInt("mode", -1);
        a_.askedAt = platform::engine().now();
    }
    void show(platform::ScenePhase phase, const platform::SceneParams&) override {
        if (phase == platform::ScenePhase::Did) a_.shownAt = platform::engine().now();
    }
    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) platform::scenes().removeScene(sceneName());
    }

  private:
    Arrival& a_;
};

// The headless app with every sound loaded, the title scene, and a stand-in world that records
// how it was reached.
class TitleTest : public shell_test::ShellTest {
  protected:
    TitleTest() {
        sounds().preloadSounds();
        sounds().preloadMusic();
        game::registerTitleScene(ctx());
        h.engine().scenes().registerScene("map",
                                          [this] { return std::make_unique<ArrivalScene>(world); });
        h.engine().scenes().registerScene(
            "elsewhere", [this] { return std::make_unique<ArrivalScene>(elsewhere); });
    }

    // Comes to the title afresh, from another scene when the title is on screen already.
    void openTitle() {
        auto& scenes = h.engine().scenes();
        if (scenes.currentName() == "opening") {
            scenes.gotoScene("elsewhere");
            h.step();
        }
        scenes.gotoScene("opening");
        h.step();
    }

    std::shared_ptr<platform::DisplayObject> obj(const std::string& name) {
        auto found = allNamed(h.stage().root(), name);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::shared_ptr<T> as(const std::string& name) {
        return std::dynamic_pointer_cast<T>(obj(name));
    }
    bool shown(const std::string& name) {
        auto o = obj(name);
        return o && o->isEffectivelyVisible();
    }

    // Taps the middle of a named object, as a player's finger would.
    void tapOn(const std::string& name) {
        auto o = obj(name);
        ASSERT_NE(o, nullptr) << name;
        platform::Bounds b = o->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }

    // How many times a sound of the registry was started.
    int played(const std::string& soundName) {
        std::string path;
        for (const auto& e : game::soundEffects()) {
            if (e.name == soundName) path = game::soundFilePath(e);
        }
        int n = 0;
        for (const auto& c : h.audio().callsOf("play")) n += c.path == path && c.channel != 0;
        return n;
    }

    std::optional<std::string> preference(const std::string& key) {
        return h.app().preferences().get(key);
    }

    Arrival world, elsewhere;
};

}  // namespace title_test
