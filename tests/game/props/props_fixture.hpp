#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"

namespace props_test {

// A world visit past the opening scene, the hero standing far from where the props go.
class PropsTest : public world_test::WorldTest {
  protected:
    void SetUp() override {
        writeSave(1, record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}}));
        enterWorld();
    }

    // The newest listed prop placed by the named constructor.
    std::shared_ptr<game::MapProp> listed(std::string_view constructor) {
        const auto& list = w().screen.mapObjectList;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            auto prop = std::dynamic_pointer_cast<game::MapProp>(it->lock());
            if (prop && prop->debugName == constructor) return prop;
        }
        return nullptr;
    }
    std::shared_ptr<game::MapProp> place(std::string_view constructor, double x = 900,
                                         double y = 400) {
        return game::placeNamed(w(), constructor, x, y);
    }
    std::size_t listedCount() { return w().screen.mapObjectList.size(); }
    static platform::PhysicsWorld& physics() { return platform::physics(); }

    // Every draw of the generator comes out at the low or the high end of its range, or as given.
    static void drawLowest() {
        platform::rng().script([](int lo, int) { return lo; });
    }
    static void drawHighest() {
        platform::rng().script([](int, int hi) { return hi; });
    }
    static void drawAlways(int n) {
        platform::rng().script([n](int, int) { return n; });
    }
};

}  // namespace props_test
