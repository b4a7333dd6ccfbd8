// The freeze: the button's refusals and cool-down, how long each bolt freezes, what it does to
// bosses and activators, the crystal's three cracks, the puzzle props it melts away, a thaw while
// the game is paused, and a visit left in the middle of a freeze and a beam.
#include "game/combat/freeze.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/behaviour/aggro.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/combat/beam.hpp"
#include "game/combat/freeze_crystal.hpp"
#include "game/combat/laser.hpp"
#include "game/core/talk_target.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/shell/save_load.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "shots_fixture.hpp"

namespace {

using shots_test::ShotTest;

class FreezeTest : public ShotTest {
  protected:
    // A freeze bolt fired at the current target, the button held `frames` frames.
    std::shared_ptr<platform::DisplayObject> fire(int frames = 1) {
        press(game::onFreezeButton, frames);
        return shot("freezeBolt");
    }
    std::vector<game::IceCrystal*> crystals() {
        std::vector<game::IceCrystal*> out;
        for (const auto& c : w().layers.worldLayer.lock()->children()) {
            if (auto* ice = game::recordAs<game::IceCrystal>(c.get()); ice && !c->isRemoved()) {
                out.push_back(ice);
            }
        }
        return out;
    }
    // Held strongly, so that it stays readable once the world has let it go.
    std::shared_ptr<game::IceCrystal> crystalOf(game::EnemyUnit& e) {
        auto held = e.crystal.lock();
        if (!game::recordAs<game::IceCrystal>(held.get())) return nullptr;
        return std::static_pointer_cast<game::IceCrystal>(held);
    }
    std::shared_ptr<game::MapProp> puzzle(const char* type, int number) {
        auto p = prop({.type = propKind(type), .wall = false});
        p->isLava = std::string(type) == "lava";
        p->number = number;
        return p;
    }
};

TEST_F(FreezeTest, AFullChargeWithFreezeLv2FreezesFor1600MsAndAnyOtherBoltFor1100) {
    const struct {
        const char* name;
        int holdFrames;
        bool lv2;
        double freezeMs;
        const char* image;
    } rows[] = {
        {"a tap", 1, true, 1100, "Background/photon3.png"},
        {"a full charge without freezeLv2", 21, false, 1100, "Background/photon3.png"},
        {"a charge one frame short", 20, true, 1100, "Background/photon3.png"},
        {"a full charge with freezeLv2", 21, true, 1600, "Background/photon2.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        w().gameData.set("ability", "freezeLv2", r.lv2);
        w().party.currentBullets = 10;
        auto e = target(kindOf(game::UnitType::guard));
        const int bullets = w().party.currentBullets;
        auto bolt = fire(r.holdFrames);
        ASSERT_TRUE(bolt);
        EXPECT_EQ(w().party.currentBullets, bullets - 4);
        EXPECT_EQ(static_cast<platform::Image*>(bolt.get())->path(), r.image);
        touch(*bolt, *e);
        EXPECT_TRUE(bolt->isRemoved());
        EXPECT_TRUE(e->isFrozen);
        EXPECT_TRUE(e->isAggro);
        EXPECT_FALSE(hero().biggerFreeze);  // the crystal used the charge up
        h.step();
        EXPECT_EQ(platform::physics().bodyType(*e), platform::BodyType::Static);
        h.advanceMs(r.freezeMs - 50);
        EXPECT_TRUE(e->isFrozen);
        h.advanceMs(60);
        EXPECT_FALSE(e->isFrozen);
        h.step();
        EXPECT_EQ(platform::physics().bodyType(*e), platform::BodyType::Dynamic);
        e->removeSelf();
        h.advanceMs(700);
    }
}

TEST_F(FreezeTest, AReleaseIsRefusedInCoolDownWhileTheHookCoolsDownWhileAnEnemyDiesOrShortOfAmmo) {
    const struct {
        const char* name;
        void (*refuse)(game::World&);
    } rows[] = {
        {"freeze cooling down", [](game::World& w) { w.hero()->canFreeze = false; }},
        {"hook cooling down", [](game::World& w) { w.hero()->canPull = false; }},
        {"an enemy dying", [](game::World& w) { w.fight.enemyDying = true; }},
        {"three bullets", [](game::World& w) { w.party.currentBullets = 3; }},
    };
    w().gameData.set("ability", "freezeLv2", true);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.refuse(w());
        const int bullets = w().party.currentBullets;
        EXPECT_FALSE(fire(21));
        EXPECT_EQ(w().party.currentBullets, bullets);
        EXPECT_FALSE(hero().isFreezeCharging);
        EXPECT_DOUBLE_EQ(hero().freezeChargeLevel, 0);
        // The full charge outlasts the refusal: the next allowed tap fires a charged bolt.
        EXPECT_TRUE(hero().biggerFreeze);
        hero().canFreeze = hero().canPull = true;
        w().fight.enemyDying = false;
        w().party.currentBullets = 10;
        auto bolt = fire();
        ASSERT_TRUE(bolt);
        EXPECT_EQ(static_cast<platform::Image*>(bolt.get())->path(), "Background/photon2.png");
        EXPECT_FALSE(hero().canFreeze);
        h.advanceMs(560);
        EXPECT_FALSE(hero().canFreeze);
        h.advanceMs(50);
        EXPECT_TRUE(hero().canFreeze);
        h.advanceMs(500);  // the shot's second is over: its charge is spent
        EXPECT_FALSE(hero().biggerFreeze);
    }
    robot().angry = true;
    EXPECT_FALSE(fire());
    EXPECT_FALSE(hero().isFreezeCharging);
}

TEST_F(FreezeTest, BossesAreEnragedNotFrozenBallTankActivatorsBreakRocketActivatorsAreSpared) {
    const struct {
        const char* name;
        game::EnemyRow row;
        bool frozen, aggro, destroyed;
    } rows[] = {
        {"a boss", kindOf(game::UnitType::guardian, {.isBoss = true}), false, true, false},
        {"a ball-tank activator", kindOf(game::UnitType::ballTankActivator), false, false, true},
        {"a rocket activator", kindOf(game::UnitType::rocketActivator), false, false, false},
        {"an animal", kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}), true,
         false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        w().party.currentBullets = 10;
        auto e = target(r.row);
        auto bolt = fire();
        ASSERT_TRUE(bolt);
        touch(*bolt, *e);
        EXPECT_TRUE(bolt->isRemoved());
        EXPECT_EQ(e->isFrozen, r.frozen);
        EXPECT_EQ(e->isAggro, r.aggro);
        EXPECT_EQ(e->health <= 0, r.destroyed);
        if (r.row.isBoss) {
            EXPECT_EQ(w().fight.currentTarget.lock(), e);
        }
        h.advanceMs(1200);
        e->removeSelf();
    }
}

TEST_F(FreezeTest, AFrozenAnimalVanishesWhenItsFreezeEnds) {
    auto deer = spawn(kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}),
                      hero().x + 300, hero().y);
    game::freezeEnemy(w(), *deer, 1100);
    h.advanceMs(1120);
    EXPECT_TRUE(deer->isDead);
    EXPECT_TRUE(deer->isRemoved());
}

// Two counted hits only crack the ice; the third frees the unit before its time. Each frozen
// unit keeps its own crystal and count, and a killing hit breaks the ice at once.
TEST_F(FreezeTest, TheThirdCrackFreesTheUnitAndEachUnitKeepsItsOwnCrystal) {
    auto a = spawn(kindOf(game::UnitType::guard), hero().x + 300, hero().y, false);
    auto b = spawn(kindOf(game::UnitType::guard), hero().x + 340, hero().y, false);
    game::freezeEnemy(w(), *a, 1100);
    game::freezeEnemy(w(), *b, 1100);
    ASSERT_EQ(crystals().size(), 2u);
    auto ca = crystalOf(*a);
    auto cb = crystalOf(*b);
    ASSERT_TRUE(ca && cb && ca != cb);

    h.audio().clearCalls();
    game::checkCrack(w(), *a);
    EXPECT_EQ(ca->sequence(), "crack");
    game::checkCrack(w(), *a);
    EXPECT_EQ(ca->sequence(), "crack2");
    EXPECT_EQ(played("frozen"), 2);
    EXPECT_TRUE(a->isFrozen);
    EXPECT_EQ(cb->hitBox, 3);
    game::checkCrack(w(), *b);
    EXPECT_EQ(cb->hitBox, 2);

    game::checkCrack(w(), *a);
    EXPECT_FALSE(a->isFrozen);
    EXPECT_TRUE(ca->isDead);
    EXPECT_EQ(ca->sequence(), "shatter");
    EXPECT_EQ(played("breaking"), 1);
    EXPECT_TRUE(b->isFrozen);
    h.advanceMs(620);
    EXPECT_TRUE(ca->isRemoved());

    b->isDead = true;  // the killing hit
    game::checkCrack(w(), *b);
    EXPECT_TRUE(cb->isDead);
    h.advanceMs(620);
    EXPECT_TRUE(crystals().empty());
    // The thaw finds it dead and leaves it as it is.
    h.advanceMs(500);
    EXPECT_TRUE(b->isFrozen);
}

// The freeze's own thaw must not end a later freeze of the same unit.
TEST_F(FreezeTest, AUnitFreedByItsThirdCrackAndFrozenAgainStaysFrozenForTheNewFreeze) {
    auto e = spawn(kindOf(game::UnitType::guard), hero().x + 300, hero().y, false);
    game::freezeEnemy(w(), *e, 1100);
    h.advanceMs(500);
    for (int i = 0; i < 3; ++i) game::checkCrack(w(), *e);
    ASSERT_FALSE(e->isFrozen);
    game::freezeEnemy(w(), *e, 1100);
    h.advanceMs(700);  // past the first freeze's end
    EXPECT_TRUE(e->isFrozen);
    h.advanceMs(450);
    EXPECT_FALSE(e->isFrozen);
}

TEST_F(FreezeTest, FrozenLavaMeltsAwayASecondLaterClearingItsKeyForGood) {
    w().gameData.set("blockers", "rightDownRight", true);
    auto lava5 = puzzle("lava", 5);
    w().story.talkingTo = game::TalkTarget::lava;
    auto bolt = fire();
    ASSERT_TRUE(bolt);
    h.advanceMs(100);  // wallable now: the lava, a solid prop, also ends the bolt
    touch(*bolt, *lava5, 1);
    EXPECT_TRUE(lava5->isFrozen);
    EXPECT_TRUE(bolt->isRemoved());
    EXPECT_TRUE(w().gameData.flag("blockers", "rightDownRight"));  // only at the thaw
    EXPECT_TRUE(isListed(*lava5));
    h.advanceMs(1020);
    EXPECT_TRUE(lava5->isRemoved());
    EXPECT_FALSE(isListed(*lava5));
    EXPECT_TRUE(lava5->isDead);
    EXPECT_FALSE(w().gameData.flag("blockers", "rightDownRight"));
    EXPECT_EQ((*savedRecord())["blockers"]["rightDownRight"], false);
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::heroButtons);
}

TEST_F(FreezeTest, OnlyAChargedBoltFreezesPurpleFireAnUnchargedOneEndsThere) {
    w().gameData.set("blockers", "ugDownLeft", true);
    w().gameData.set("ability", "freezeLv2", true);
    auto fire1 = puzzle("purple", 1);
    auto bolt = fire();
    h.advanceMs(100);
    touch(*bolt, *fire1, 1);
    EXPECT_FALSE(fire1->isFrozen);
    EXPECT_TRUE(bolt->isRemoved());  // a solid prop past the bolt's first 100 ms
    h.advanceMs(1100);
    EXPECT_FALSE(fire1->isRemoved());

    bolt = fire(21);
    touch(*bolt, *fire1, 1);
    EXPECT_TRUE(fire1->isFrozen);
    h.advanceMs(1020);
    EXPECT_TRUE(fire1->isRemoved());
    EXPECT_FALSE(isListed(*fire1));
    EXPECT_EQ((*savedRecord())["blockers"]["ugDownLeft"], false);
}

// A puzzle prop of a number no blocker key belongs to still saves and melts away at its thaw.
TEST_F(FreezeTest, APuzzlePropOfAnotherNumberClearsNoKeyButStillSavesAndMeltsAway) {
    const struct {
        const char* type;
        int number;
        const char* key;
    } rows[] = {
        {"lava", 8, "farRightUpDown"},
        {"purple", 1, "ugDownLeft"},
        {"lava", 9, nullptr},
        {"purple", 2, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " " + std::to_string(r.number));
        auto p = puzzle(r.type, r.number);
        const char* key = game::thawedBlockerKey(*p);
        if (r.key) {
            EXPECT_STREQ(key, r.key);
        } else {
            EXPECT_EQ(key, nullptr);
        }
        std::filesystem::remove(h.dataDir() / game::saveFileName(1));
        game::freezeEnemy(w(), *p, 1000);
        h.advanceMs(1020);
        EXPECT_TRUE(p->isRemoved());
        EXPECT_TRUE(savedRecord().has_value());
    }
}

// A dialogue or a window opened during a freeze: the thaw still melts the puzzle away and saves,
// but the restarted attack waits with the enemy's other timers, and the buttons and `talkingTo`
// are left to the resume that closes the dialogue.
TEST_F(FreezeTest, AThawWhileTheGameIsPausedLeavesTheAttackPausedAndTheButtonsToTheResume) {
    w().gameData.set("blockers", "centerUpAboveUp", true);
    auto lava1 = puzzle("lava", 1);
    auto e = spawn(kindOf(game::UnitType::guard, {.attackSpeed = 1000}), hero().x + 300, hero().y,
                   false);
    e->isAggro = true;
    game::freezeEnemy(w(), *e, 1100);
    game::freezeEnemy(w(), *lava1, 1000);
    h.step();
    w().story.talkingTo = game::TalkTarget::lava;
    game::pauseGame(w());
    const auto buttons = w().hud.whichButton;

    h.advanceMs(1150);
    EXPECT_TRUE(lava1->isRemoved());
    EXPECT_EQ((*savedRecord())["blockers"]["centerUpAboveUp"], false);
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::lava);
    EXPECT_EQ(w().hud.whichButton, buttons);
    EXPECT_FALSE(e->isFrozen);
    ASSERT_TRUE(game::enemyTimerPending(*e, "attackTransition"));
    EXPECT_TRUE(platform::timers().isPaused(e->timers->at("attackTransition")));
    h.advanceMs(1000);
    EXPECT_FALSE(e->isAttacking);

    game::resumeGame(w());
    h.advanceMs(420);  // 0.4 x attackSpeed
    EXPECT_TRUE(e->isAttacking);
}

// Everything the shots and the freeze start belongs to the scene or its objects: leaving in the
// middle of a freeze, a thaw still to come and a beam's repeating hits fires none of it later.
TEST_F(FreezeTest, LeavingMidFreezeAndMidBeamFiresNothingAfterwards) {
    w().gameData.set("ability", "beam", true);
    w().gameData.set("blockers", "leftDownDown", true);
    game::saveWorld(w());
    auto lava4 = puzzle("lava", 4);
    auto frozen = spawn(kindOf(game::UnitType::guard), hero().x + 300, hero().y, false);
    auto beamed = target(kindOf(game::UnitType::guard), 100);
    game::freezeEnemy(w(), *frozen, 1100);
    game::freezeEnemy(w(), *lava4, 1000);
    press(game::onLaserButton, 16);  // the beam
    h.step(2);
    ASSERT_TRUE(beamed->damageTimer);
    auto freezeTimer = frozen->freezeTimer;
    auto damageTimer = beamed->damageTimer;
    press(game::onFreezeButton);  // a bolt in flight
    std::weak_ptr<game::EnemyUnit> frozenRef = frozen, beamedRef = beamed;
    std::weak_ptr<game::MapProp> lavaRef = lava4;
    frozen.reset();
    beamed.reset();
    lava4.reset();

    game::reloadCurrentStage(w());
    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    ASSERT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_FALSE(platform::timers().isActive(freezeTimer));
    EXPECT_FALSE(platform::timers().isActive(damageTimer));
    h.advanceMs(2000);
    // The lava's thaw would have cleared its key and saved.
    EXPECT_EQ((*savedRecord())["blockers"]["leftDownDown"], true);
    for (const auto& r : {std::weak_ptr<platform::DisplayObject>(frozenRef.lock()),
                          std::weak_ptr<platform::DisplayObject>(beamedRef.lock()),
                          std::weak_ptr<platform::DisplayObject>(lavaRef.lock())}) {
        EXPECT_TRUE(r.expired() || r.lock()->isRemoved());
    }
}

}  // namespace
