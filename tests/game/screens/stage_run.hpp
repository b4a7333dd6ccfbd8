#pragma once
// One run of the game on one of the game's own screens, and what the stage tests ask of it: what
// the build placed, the gates' posts still standing, the save file, and the hero's own moves (a
// talk, a scene read through, the sword) worked as a player works them. A test file extends it
// with what only its screens need.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/loot.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/services/talk.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/time/transitions.hpp"

namespace screens_test {

class StageRun : public WorldRun {
  public:
    StageRun() = default;
    explicit StageRun(int stage, game::GameData r = record()) { enter(stage, std::move(r)); }
    void enter(int stage, game::GameData r = record()) {
        enterGameScreen(*this, stage, std::move(r));
    }

    // Units by type where they stand, bosses aside: townspeople and animals leave the enemy list
    // at the first frame, so the world layer is asked.
    std::map<std::string, int> census() {
        return tally([](const game::EnemyUnit& u) { return !u.isBoss; });
    }
    // ... every living one, the bosses among them.
    std::map<std::string, int> censusWithBosses() {
        return tally([](const game::EnemyUnit& u) { return !u.isDead; });
    }
    std::vector<std::shared_ptr<game::EnemyUnit>> unitsOfType(std::string_view type) {
        return screens_test::unitsOfType(w(), type);
    }
    // The one unit of a type; a failure when there are more or none.
    std::shared_ptr<game::EnemyUnit> onlyUnit(std::string_view type) {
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
        return screens_test::propsNamed(w(), constructor);
    }
    std::size_t count(std::string_view constructor) { return propsNamed(constructor).size(); }
    // The one prop of a constructor; a failure when there are more or none.
    std::shared_ptr<game::MapProp> onlyProp(std::string_view constructor) {
        auto props = propsNamed(constructor);
        EXPECT_EQ(props.size(), 1u) << constructor;
        return props.empty() ? nullptr : props.front();
    }
    // A drop lying on the ground, by its item's name.
    std::shared_ptr<game::LootPickup> loot(std::string_view name) {
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto l = std::dynamic_pointer_cast<game::LootPickup>(child);
            if (l && !l->isRemoved() && l->lootItem.name == name) return l;
        }
        return nullptr;
    }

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
    // Rows whose constructor the build could not find.
    int unplaced() {
        return h.log().count("no unit constructor") + h.log().count("no prop constructor") +
               h.log().count("no bundle or prop named") + h.log().count("no boss constructor");
    }
    // The rectangle of the built screen's exit to `stage`.
    const game::MapRect& exitTo(int stage) {
        for (const game::ExitRow& e : w().screen.def->exits) {
            if (e.toStage == stage) return e.area;
        }
        ADD_FAILURE() << "no exit to " << stage;
        return w().screen.def->exits.front().area;
    }

    // A value of the save file; none before the first save.
    std::optional<nlohmann::json> saved(const char* sub, const char* key) {
        auto r = savedRecord();
        if (!r) return std::nullopt;
        return (*r)[sub][key];
    }
    // ... one that must be a flag.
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
    // The hero's feet come against an object's first element.
    void touch(platform::DisplayObject& obj) {
        platform::physics().simulateCollision(platform::CollisionPhase::Began, hero(), game::kFeet,
                                              obj, 1);
        h.step();
    }
    // ... and he taps to talk.
    void talkAt(platform::DisplayObject& obj) {
        touch(obj);
        game::onTalkButtonTap(w(), {.phase = platform::ButtonPhase::Ended});
        h.step();
    }
    // The enemies of the field where they stand: bosses and the pole tanks' targets aside.
    std::vector<std::shared_ptr<game::EnemyUnit>> fieldUnits() {
        std::vector<std::shared_ptr<game::EnemyUnit>> out;
        for (const auto& ref : w().screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isRemoved() || u->isBoss) continue;
            if (game::rowOf(*u).conduct.activator != game::Conduct::Activator::none) continue;
            out.push_back(u);
        }
        return out;
    }
    // The enemies of the field sent away, so that only what a test does acts on the screen.
    void clearTheField() {
        for (const auto& u : fieldUnits()) u->removeSelf();
        h.step();
    }
    // The hero walks over to the item lying on the ground of that name and takes it in.
    bool pickUp(const std::string& name) {
        h.advanceMs(1500);  // its hop has landed
        auto item = loot(name);
        if (!item) return false;
        standAt({item->x, item->y + 10});
        h.advanceMs(1000);
        return item->isLooted;
    }
    // The hero set going with his feet at `from` at `velocity` for a while, as the joystick held
    // one way would take him; where he ends up.
    game::MapPoint pushed(game::MapPoint from, game::MapPoint velocity, int frames = 240) {
        standAt(from);
        for (int i = 0; i < frames; ++i) {
            platform::physics().setLinearVelocity(hero(), velocity.x, velocity.y);
            h.step();
        }
        return {hero().x, hero().y};
    }
    // The hero stands at `at` facing `facing`, as fresh as he can be.
    void standAt(game::MapPoint at, game::Direction facing = game::Direction::right) {
        hero().health = hero().maxHealth;
        hero().stamina = hero().maxStamina;
        hero().x = at.x;
        hero().y = at.y;
        hero().direction = facing;
    }
    // The bomb button held where the hero stands (to its full charge for the bigger bomb) and
    // let go; he outlasts the blast.
    void bombHere(bool bigger) {
        h.key("c", platform::KeyPhase::Down);
        h.step(bigger ? 120 : 2);
        h.key("c", platform::KeyPhase::Up);
        for (int i = 0; i < 150; ++i) {
            hero().health = hero().maxHealth;
            h.step();
        }
    }
    // Sword blows from `by` beside `target`, facing it, until it falls, `done` holds or `blows`
    // have been dealt; the hero outlasts whatever it answers with, and reads any scene it starts.
    template <class Target>
    void strikeDown(Target& target, int blows, game::MapPoint by = {-24, 2},
                    const std::function<bool()>& done = {}) {
        for (int i = 0; i < blows && !target.isDead && !(done && done()); ++i) {
            if (ctx().story.isRunning()) readThrough();
            standAt({target.x + by.x, target.y + by.y},
                    by.x < 0 ? game::Direction::right : game::Direction::left);
            h.press("a");
            h.step(20);
        }
    }

  private:
    template <class Counts>
    std::map<std::string, int> tally(Counts counts) {
        std::map<std::string, int> n;
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
            if (u && !u->isRemoved() && counts(*u)) ++n[std::string(game::unitTypeName(u->type))];
        }
        return n;
    }
};

}  // namespace screens_test
