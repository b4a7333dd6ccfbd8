// What the hero leaves lying as the scene is left: a boss's gift and a story gem, which nothing
// else in the game would ever give him again, are taken along as if picked up and saved; any
// other item goes with the scene. Whoever picks them up sees no change.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/lose_flow.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

// How the scene is left with the items still lying there.
enum class Leave { exit, rest, quit, lostFight };

// A visit of its own for each way of leaving.
class DropsRun : public world_test::WorldRun {
  public:
    DropsRun() {
        writeSave(1, record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}}));
        enterWorld();
    }
    // A boss of `type` beaten far from the hero, at `dx` beside him; its gift lands there.
    void beat(const char* type, double dx) {
        auto b = spawn(kindOf(type, {.isBoss = true}), hero().x + dx, hero().y + 150, false);
        b->isHittable = true;
        game::enemyTakeDamage(w(), *b, b->health + 1);
        h.advanceMs(2000);
    }
    // An item dropped far from the hero, as a chest or a kill drops it, lying there.
    void dropFar(const std::string& key) {
        game::dropLoot(w(), key, game::lootIconPath(key), hero().x - 200, hero().y);
        h.advanceMs(1000);
    }
    void leave(Leave how) {
        switch (how) {
            case Leave::exit:
                game::saveHeroProgress(w());
                game::reloadCurrentStage(w());
                break;
            case Leave::rest:
                game::restAtCampfire(w());
                break;
            case Leave::quit:
                game::exitGame(w());
                break;
            case Leave::lostFight:
                game::startLoseFlow(w(), hero());
                game::resumeGame(w());
                break;
        }
        for (int i = 0; i < 600; ++i) {
            h.step();
            if (!game::currentWorld(ctx())) return;
        }
        FAIL() << "the world scene was not left";
    }
    nlohmann::json saved(const char* sub, const char* key) {
        auto record = savedRecord();
        if (!record || !record->contains(sub) || !(*record)[sub].contains(key)) return nullptr;
        return (*record)[sub][key];
    }
};

struct Gift {
    const char* boss;  // nullptr: dropped as box "nine" drops its metal
    const char* key;
    const char* sub;
    const char* field;
    nlohmann::json value;  // null: the count before, plus one
};

// Left by an exit, by a rest at a campfire, by quitting to the title or by a lost fight: every gift
// still lying there is the hero's and saved, its boss beaten for good; the bone lying beside them
// is gone.
TEST(StoryDrops, WhatNothingElseSuppliesIsTakenAlongHoweverTheSceneIsLeft) {
    const Gift gifts[] = {
        {"caged", "emerald", "inventory", "emerald", nullptr},
        {"warlock", "rope", "inventory", "rope", nullptr},
        {"tarnished", "opal", "inventory", "opal", nullptr},
        {"emperor", "moonstone", "inventory", "moonstone", nullptr},
        {"medium", "run", "ability", "run", true},
        {"huge", "healLv2", "ability", "healPotionLv2", true},
        {"mediumGreen", "+Heal Potion", "extra", "potionMaxCapacity", 4},
        {nullptr, "metal", "inventory", "metal", nullptr},
    };
    for (const Leave how : {Leave::exit, Leave::rest, Leave::quit, Leave::lostFight}) {
        SCOPED_TRACE(testing::Message() << "left by " << static_cast<int>(how));
        DropsRun run;
        std::vector<nlohmann::json> expected;
        double dx = -300;
        for (const Gift& g : gifts) {
            expected.push_back(g.value.is_null()
                                   ? nlohmann::json(run.w().gameData.integer(g.sub, g.field) + 1)
                                   : g.value);
            if (g.boss) {
                run.beat(g.boss, dx += 60);
            } else {
                run.dropFar(g.key);
            }
        }
        const int bones = run.w().gameData.itemCount("bone");
        run.dropFar("bone");
        run.leave(how);
        for (std::size_t i = 0; i < std::size(gifts); ++i) {
            const Gift& g = gifts[i];
            SCOPED_TRACE(g.key);
            EXPECT_EQ(run.saved(g.sub, g.field), expected[i]);
            if (g.boss) {
                EXPECT_EQ(run.saved("boss", g.boss), false);
            }
        }
        EXPECT_EQ(run.saved("inventory", "bone"), bones);
    }
}

// A gift picked up before the scene is left, or on its way to the hero as it is left, counts
// once.
TEST(StoryDrops, AGiftPickedUpOrOnItsWayCountsOnce) {
    DropsRun run;
    game::World& w = run.w();
    const int opals = w.gameData.itemCount("opal");
    const int emeralds = w.gameData.itemCount("emerald");
    game::dropLoot(w, "opal", game::lootIconPath("opal"), run.hero().x + 12, run.hero().y);
    run.h.advanceMs(2500);
    EXPECT_EQ(w.gameData.itemCount("opal"), opals + 1);
    run.dropFar("emerald");
    auto* lying = combat_test::findByName(*w.layers.sceneGroup.lock(), "loot");
    ASSERT_NE(lying, nullptr);
    ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, *lying, 1,
                                                      run.hero(), game::kLoot));
    run.h.step();
    run.leave(Leave::exit);
    EXPECT_EQ(run.saved("inventory", "opal"), opals + 1);
    EXPECT_EQ(run.saved("inventory", "emerald"), emeralds + 1);
}

}  // namespace
