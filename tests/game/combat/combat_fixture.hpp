#pragma once
#include <memory>
#include <string>

#include "game/world/world_fixture.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace combat_test {

// The first object under `g` (at any depth) with that debug name.
inline platform::DisplayObject* findByName(platform::Group& g, const std::string& name) {
    for (const auto& c : g.children()) {
        if (c->debugName == name) return c.get();
        if (auto* sub = dynamic_cast<platform::Group*>(c.get())) {
            if (auto* found = findByName(*sub, name)) return found;
        }
    }
    return nullptr;
}

// A world visit past the tutorial's first scene, with helpers to watch what a hit stops.
class CombatTest : public world_test::WorldTest {
  protected:
    void SetUp() override {
        writeSave(1, record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}}));
        enterWorld();
    }

    // A rect sliding right by 1 unit a millisecond for ten seconds: it stands still exactly when
    // transitions do.
    std::shared_ptr<platform::Rect> slider() {
        auto r = platform::newRect(*w().layers.uiGroup.lock(), 0, 0, 4, 4);
        platform::transitions().to(*r, {.x = 10000, .time = 10000});
        return r;
    }
    // A free dynamic body far from everything, moving right at 60 units a second: it stands
    // still exactly when physics does.
    std::shared_ptr<platform::Rect> mover() {
        auto r = platform::newRect(*w().layers.worldLayer.lock(), 1400, 500, 4, 4);
        platform::physics().addBody(*r, platform::BodyType::Dynamic,
                                    {platform::FixtureDef::circle(2)});
        platform::physics().setLinearVelocity(*r, 60, 0);
        return r;
    }

    static platform::DisplayObject* find(platform::Group& g, const std::string& name) {
        return findByName(g, name);
    }
    platform::DisplayObject* findInView(const std::string& name) {
        return findByName(*w().layers.sceneGroup.lock(), name);
    }
};

}  // namespace combat_test
