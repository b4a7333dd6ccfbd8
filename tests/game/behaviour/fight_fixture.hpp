#pragma once
#include <memory>
#include <string>
#include <vector>

#include "behaviour_fixture.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace behaviour_test {

// Enemies that fight: placed beside a hero standing in the open, with every pose, and helpers to
// find what their techniques make and to make it touch the hero.
class FightTest : public BehaviourTest {
  protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        putHero(600, 300);
        hero().def = 9;
        hero().gear = 11;
    }

    // A unit of the kind `type` at (dx, dy) from the hero, facing him, not aggressive (nothing
    // attacks unless the test starts it).
    // By the type's name, for the tests' tables.
    std::shared_ptr<game::EnemyUnit> fighter(const char* type, double dx, double dy = 0) {
        const auto t = game::unitTypeNamed(type);
        EXPECT_TRUE(t) << type;
        return fighter(t.value_or(game::UnitType::none), dx, dy);
    }
    std::shared_ptr<game::EnemyUnit> fighter(game::UnitType type, double dx, double dy = 0) {
        game::EnemyRow row = kindOf(type);
        row.sequences = poses();
        for (const char* facing : {"right", "left", "up", "down"}) {
            row.sequences.push_back({.name = std::string("attack2_") + facing});
        }
        for (const char* name : {"throw", "laser", "burrow", "under", "arise", "toExplode",
                                 "explode", "attack", "cast"}) {
            row.sequences.push_back({.name = name});
        }
        auto e = spawn(row, hero().x + dx, hero().y + dy, false);
        e->str = 20;  // the statistics before level scaling, so the blows are easy to tell
        e->power = 18;
        e->luck = 5;
        e->def = 9;
        using game::Facing;
        e->facing = dx > 0   ? Facing::left
                    : dx < 0 ? Facing::right
                             : (dy < 0 ? Facing::down : Facing::up);
        e->xScale = dx > 0 ? -1 : 1;
        e->attackKind = 1;
        e->state = game::EnemyState::idle;  // stands where it is put
        return e;
    }

    // Times counted from start(): to(ms) runs the frames up to that moment.
    void start() { t0_ = platform::timers().now(); }
    void to(double ms) { h.advanceMs(t0_ + ms - platform::timers().now()); }

    // Every live object of that debug name in the scene, in drawing order; held, so that a test
    // may still ask a removed one whether it is removed.
    std::vector<std::shared_ptr<platform::DisplayObject>> all(const std::string& name) {
        std::vector<std::shared_ptr<platform::DisplayObject>> out;
        collect(*w().layers.sceneGroup.lock(), name, out);
        return out;
    }
    std::shared_ptr<platform::DisplayObject> one(const std::string& name) {
        auto found = all(name);
        return found.empty() ? nullptr : found.back();
    }

    // Delivers a contact of `obj`'s element with the hero's hurt box on the next frame.
    void touchHero(platform::DisplayObject& obj, int element = 1) {
        ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, obj,
                                                          element, hero(), game::kHurt));
        h.step();
    }
    void touch(platform::DisplayObject& a, platform::DisplayObject& b, int elementB) {
        ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, a, 1, b,
                                                          elementB));
        h.step();
    }

  private:
    double t0_ = 0;
    static void collect(platform::Group& g, const std::string& name,
                        std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
        for (const auto& c : g.children()) {
            if (c->debugName == name && !c->isRemoved()) out.push_back(c);
            if (auto* sub = dynamic_cast<platform::Group*>(c.get())) collect(*sub, name, out);
        }
    }
};

}  // namespace behaviour_test
