#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/combat/sword_hits.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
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

    // A sword blow's "began" on element `element` of `other`, from a box beside the hero.
    void strike(platform::DisplayObject& other, int element) {
        if (!swordBox_) {
            swordBox_ =
                platform::newRect(*w().layers.worldLayer.lock(), hero().x + 20, hero().y, 4, 4);
        }
        platform::CollisionEvent e;
        e.phase = platform::CollisionPhase::Began;
        e.self = swordBox_.get();
        e.other = &other;
        e.selfElement = 1;
        e.otherElement = element;
        game::onAttackCollision(w(), e);
    }
    // A contact between element `ea` of a and `eb` of b, delivered with the next frame's events.
    void touch(platform::CollisionPhase phase, platform::DisplayObject& a, int ea,
               platform::DisplayObject& b, int eb) {
        ASSERT_TRUE(physics().simulateCollision(phase, a, ea, b, eb));
        h.step();
    }
    void begin(platform::DisplayObject& a, int ea, platform::DisplayObject& b, int eb) {
        touch(platform::CollisionPhase::Began, a, ea, b, eb);
    }
    void end(platform::DisplayObject& a, int ea, platform::DisplayObject& b, int eb) {
        touch(platform::CollisionPhase::Ended, a, ea, b, eb);
    }
    // The saved record's value, as the save file on disk holds it.
    nlohmann::json saved(const char* sub, const char* key) {
        auto record = savedRecord();
        if (!record) return nullptr;
        return (*record)[sub][key];
    }

    // Frames up to `ms` after the mark: a timer due then has fired, one due a frame later has not.
    void mark() { t0_ = h.engine().now(); }
    void at(double ms) {
        while (h.engine().now() < t0_ + ms - 1e-6) h.step();
    }

  private:
    std::shared_ptr<platform::Rect> swordBox_;
    double t0_ = 0;
};

}  // namespace props_test
