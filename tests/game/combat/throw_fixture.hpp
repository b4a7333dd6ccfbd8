#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/combat/action_hooks.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "platform/core/random.hpp"

namespace combat_test {

// A visit with a hero ready to hook and bomb, small prop fixtures and a frame-exact clock.
class ThrowTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        hero().stamina = 100;
        hero().direction = game::Direction::right;
        hero().dx = 1;
        hero().dy = 0;
    }

    // Times are counted from the last mark: at(ms) runs the frames up to the first one at or
    // after that time, so a timer of that delay has fired and one due later has not.
    void mark() { t0 = h.engine().now(); }
    void at(double ms) {
        while (h.engine().now() < t0 + ms - 1e-6) h.step();
    }
    double t0 = 0;

    void press(void (*handler)(game::World&, const platform::ButtonEvent&),
               platform::ButtonPhase phase) {
        handler(w(), {.phase = phase});
    }
    void release(void (*handler)(game::World&, const platform::ButtonEvent&)) {
        press(handler, platform::ButtonPhase::Began);
        press(handler, platform::ButtonPhase::Ended);
    }

    // Every random draw gives its highest value.
    void rollHigh() {
        platform::rng().script([](int, int hi) { return hi; });
    }

    // A guard with plenty of health that stands still (guards do on patrol).
    std::shared_ptr<game::EnemyUnit> guard(double x, double y) {
        auto g = spawn(kindOf(game::UnitType::guard), x, y, false);
        g->health = g->maxHealth = 500;
        return g;
    }

    // A prop with a static body of the given elements and the sequences the hook and bombs play.
    std::shared_ptr<game::MapProp> prop(double x, double y, std::vector<platform::FixtureDef> body,
                                        const std::string& type = "rock") {
        auto sheet = platform::newImageSheet("Test/prop.png",
                                             {.frameWidth = 16, .frameHeight = 16, .numFrames = 1});
        auto p = platform::newSprite<game::MapProp>(
            *w().layers.worldLayer.lock(), sheet,
            {{.name = "idle"}, {.name = "dead"}, {.name = "bloom"}, {.name = "explode"}});
        game::setCategory(*p, game::Category::prop);
        p->x = x;
        p->y = y;
        p->type = world_test::WorldRun::propKind(type);
        p->isMapObject = true;
        p->objectCollider = true;
        p->setSequence("idle");
        platform::physics().addBody(*p, platform::BodyType::Static, std::move(body));
        w().screen.mapObjectList.push_back(p);
        return p;
    }
    // A rock: element 1 a sensor box (small) or a solid box (big), element 2 a solid circle.
    std::shared_ptr<game::MapProp> rock(double x, double y, bool big, int number) {
        auto box = platform::FixtureDef::box(16, 12);
        box.isSensor = !big;
        auto r = prop(x, y, {box, platform::FixtureDef::circle(6)});
        (big ? r->isBombableBig : r->isBombable) = true;
        r->number = number;
        return r;
    }
    std::shared_ptr<game::MapProp> pullable(double x, double y, int number, bool onItsButton) {
        auto p = prop(x, y, {platform::FixtureDef::box(12, 12)}, "ridge");
        p->isPullable = true;
        p->number = number;
        p->isDead = onItsButton;
        return p;
    }
    std::shared_ptr<game::MapProp> wall(double x, double y) {
        auto p = prop(x, y, {platform::FixtureDef::box(8, 80)}, "wall");
        p->objectCollider = false;
        p->wall = true;
        return p;
    }

    platform::Sprite* rope() { return dynamic_cast<platform::Sprite*>(findInView("hookRope")); }
    platform::DisplayObject* head() { return findInView("hookHead"); }
    bool savedBlocker(const char* key) { return savedRecord()->at("blockers").at(key).get<bool>(); }
};

}  // namespace combat_test
