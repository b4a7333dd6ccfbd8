#pragma once
// One run of the game on one of the far east's screens (stages 10 and 11), and what their tests
// ask of it: what the build placed, the gates' posts still standing, the save file, and the
// hero's own moves (the sword, the hook, the hook bomb, a talk) worked as a player works them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/hook.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/services/talk.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/time/transitions.hpp"

namespace screens_test {

class FarEastRun : public WorldRun {
  public:
    FarEastRun() = default;
    explicit FarEastRun(int stage, game::GameData r = record()) { enter(stage, std::move(r)); }
    void enter(int stage, game::GameData r = record()) {
        enterGameScreen(*this, stage, std::move(r));
    }

    // Units by type where they stand, bosses aside: animals leave the enemy list at the first
    // frame, so the world layer is asked.
    std::map<std::string, int> census() {
        std::map<std::string, int> n;
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
            if (u && !u->isRemoved() && !u->isBoss) ++n[std::string(game::unitTypeName(u->type))];
        }
        return n;
    }
    std::vector<std::shared_ptr<game::EnemyUnit>> unitsOfType(std::string_view type) {
        std::vector<std::shared_ptr<game::EnemyUnit>> out;
        for (const auto& ref : w().screen.enemyList) {
            auto u = ref.lock();
            if (u && !u->isRemoved() && game::unitTypeName(u->type) == type) out.push_back(u);
        }
        return out;
    }
    std::shared_ptr<game::EnemyUnit> only(std::string_view type) {
        auto units = unitsOfType(type);
        EXPECT_EQ(units.size(), 1u) << type;
        return units.empty() ? nullptr : units.front();
    }
    std::shared_ptr<game::EnemyUnit> boss() {
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && u->isBoss && !u->isRemoved()) return u;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<game::MapProp>> propsNamed(std::string_view constructor) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (const auto& ref : w().screen.mapObjectList) {
            auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
            if (p && !p->isRemoved() && p->debugName == constructor) out.push_back(p);
        }
        return out;
    }
    // Props that keep out of the map-object list (the dirt, the floor button) are looked for in
    // the layers.
    std::vector<std::shared_ptr<game::MapProp>> anywhere(std::string_view constructor) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            for (const auto& child : w().layer(layer)->children()) {
                auto p = std::dynamic_pointer_cast<game::MapProp>(child);
                if (p && !p->isRemoved() && p->debugName == constructor) out.push_back(p);
            }
        }
        return out;
    }
    std::size_t count(std::string_view constructor) { return anywhere(constructor).size(); }
    // The posts of a family still standing (the list keeps the opened ones).
    std::size_t posts(game::AreaLock lock) {
        std::size_t n = 0;
        for (const auto& ref : w().screen.blockerList(lock)) {
            auto post = ref.lock();
            n += post && !post->isRemoved();
        }
        return n;
    }
    std::shared_ptr<game::MapProp> post(game::AreaLock lock, std::size_t i) {
        return std::dynamic_pointer_cast<game::MapProp>(w().screen.blockerList(lock).at(i).lock());
    }
    bool lockDefined(game::AreaLock lock) { return static_cast<bool>(w().screen.lockSlot(lock)); }
    bool markerPulses() { return platform::transitions().isActive(w().hud.destinationPulse); }
    std::shared_ptr<game::MapProp> blueFire() {
        return std::dynamic_pointer_cast<game::MapProp>(w().screen.blueFireCarried.lock());
    }
    // Rows whose constructor the build could not find.
    int unplaced() {
        return h.log().count("no unit constructor") + h.log().count("no prop constructor") +
               h.log().count("no bundle or prop named") + h.log().count("no boss constructor");
    }
    std::optional<nlohmann::json> saved(const char* sub, const char* key) {
        auto r = savedRecord();
        if (!r) return std::nullopt;
        return (*r)[sub][key];
    }
    bool savedFlag(const char* sub, const char* key) {
        auto v = saved(sub, key);
        EXPECT_TRUE(v && v->is_boolean()) << sub << "." << key;
        return v && v->is_boolean() && v->get<bool>();
    }

    // Through the loading scene and back, past the moment the new visit settles.
    void leaveAndComeBack() {
        game::reloadCurrentStage(w());
        untilBack(*this);
        h.advanceMs(600);
    }
    // Reads a scenario of the real table through to its end, as a player taps on.
    void readThrough() {
        for (int i = 0; i < 400 && ctx().story.isRunning(); ++i) {
            h.tap(300, 150);
            h.step(2);
        }
        ASSERT_FALSE(ctx().story.isRunning());
    }
    // The hero's feet come against an object's first element, and he taps to talk.
    void talkAt(platform::DisplayObject& obj) {
        platform::physics().simulateCollision(platform::CollisionPhase::Began, hero(), game::kFeet,
                                              obj, 1);
        h.step();
        game::onTalkButtonTap(w(), {.phase = platform::ButtonPhase::Ended});
        h.step();
    }
    // The hero stands at `at` facing `facing`, as fresh as he can be.
    void standAt(game::MapPoint at, game::Direction facing) {
        hero().health = hero().maxHealth;
        hero().stamina = hero().maxStamina;
        hero().x = at.x;
        hero().y = at.y;
        hero().direction = facing;
        h.step();
    }
    // Sword blows from `by` beside `target`, facing it, until it falls or `blows` have been
    // dealt; the hero outlasts whatever it answers with.
    void strikeDown(game::EnemyUnit& target, int blows, game::MapPoint by = {-24, 2}) {
        for (int i = 0; i < blows && !target.isDead; ++i) {
            standAt({target.x + by.x, target.y + by.y},
                    by.x < 0 ? game::Direction::right : game::Direction::left);
            h.press("a");
            h.step(20);
        }
    }
    // The hook thrown from `at` along (dx, dy) by the hook button, as a player aims it with the
    // joystick held; the hero faces `facing`, which says where a pulled object lands. Runs on
    // until the throw is over and the hook is ready again.
    void hookFrom(game::MapPoint at, double dx, double dy, game::Direction facing,
                  bool bomb = false) {
        standAt(at, facing);
        hero().dx = dx;
        hero().dy = dy;
        hero().hookBomb = bomb;
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Began});
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Ended});
        hero().dx = hero().dy = 0;
        h.advanceMs(1200);
    }
};

}  // namespace screens_test
