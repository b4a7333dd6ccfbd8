#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "platform/core/random.hpp"
#include "platform/input/button.hpp"

namespace shots_test {

// A visit with the robot's ammunition full and helpers to press its buttons, find its shots in
// flight and make them touch what a test places.
class ShotTest : public combat_test::CombatTest {
  protected:
    using Handler = void (*)(game::World&, const platform::ButtonEvent&);

    void SetUp() override {
        CombatTest::SetUp();
        w().party.bulletLimit = w().party.currentBullets = 10;
        w().party.robotUpgrade = 0;
    }

    static void send(game::World& w, Handler handler, platform::ButtonPhase phase) {
        handler(w, platform::ButtonEvent{.phase = phase});
    }
    // Down, `frames` frames of holding (the game frame fills the meter), then up.
    void press(Handler handler, int frames = 1) {
        w().fight.bulletRechargeCounter = 0;  // no bullet comes back while the button is held
        send(w(), handler, platform::ButtonPhase::Began);
        h.step(frames);
        send(w(), handler, platform::ButtonPhase::Ended);
    }

    // The shots of that name still in the world layer.
    std::vector<std::shared_ptr<platform::DisplayObject>> shots(const std::string& name) {
        std::vector<std::shared_ptr<platform::DisplayObject>> out;
        for (const auto& c : w().layers.worldLayer.lock()->children()) {
            if (c->debugName == name && !c->isRemoved()) out.push_back(c);
        }
        return out;
    }
    std::shared_ptr<platform::DisplayObject> shot(const std::string& name) {
        auto all = shots(name);
        return all.empty() ? nullptr : all.back();
    }

    // A unit far right of the hero, out of reach of his sensors, that the shots aim at.
    std::shared_ptr<game::EnemyUnit> target(game::EnemyRow row, double dx = 300, double dy = 0) {
        auto e = spawn(std::move(row), hero().x + dx, hero().y + dy, false);
        w().fight.currentTarget = e;
        return e;
    }
    std::shared_ptr<game::MapProp> prop(game::PropRow def, double dx = 300) {
        if (def.image.empty()) def.image = "Test/prop.png";
        if (def.body.empty()) def.body = {game::PropElement::box(6, 4)};
        return game::spawnProp(w(), def, hero().x + dx, hero().y);
    }

    // Reports a contact of a shot with element `element` of `other`, delivered on the next frame.
    void touch(platform::DisplayObject& s, platform::DisplayObject& other,
               int element = game::kHurt) {
        ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, s, 1,
                                                          other, element));
        h.step();
    }

    // Every draw of the random generator gives its lowest (or highest) value.
    static void drawLowest() {
        platform::rng().script([](int lo, int) { return lo; });
    }
    static void drawHighest() {
        platform::rng().script([](int, int hi) { return hi; });
    }

    int explosions() {
        int n = 0;
        for (const auto& c : w().layers.main2Group.lock()->children()) {
            n += c->debugName == "explosion" && !c->isRemoved();
        }
        return n;
    }
};

}  // namespace shots_test
