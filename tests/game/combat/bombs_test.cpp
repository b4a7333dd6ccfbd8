// The bombs: what a release costs and plants, the planted and sticky timelines, what a blast
// does to enemies, animals, rocks, rocket activators and harvestables, and the blast's push.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/bombs.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/loot.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/roster/constructors.hpp"
#include "game/visit/scene_exits.hpp"
#include "throw_fixture.hpp"

namespace {

using combat_test::ThrowTest;
using game::BombSprite;
using game::EnemyUnit;
using platform::CollisionPhase;

// The fixture behind the bomb cases. plant() starts a release, bomb() and area() look up what it
// has put into the scene, and the two damage helpers compute the expected loss separately from the
// game's own code.
class BombsTest : public ThrowTest {
  protected:
    void plant() { release(game::onBombButton); }
    // Two switches make a charge: the hero's bombBigger and the bombLv2 ability. With bombBigger
    // alone the bomb keeps scale 1, as the planted timeline shows.
    void charge() {
        hero().bombBigger = true;
        w().gameData.set("ability", "bombLv2", true);
    }
    // Gives null both before the bomb appears and after it goes. With two bombs in the scene it
    // gives the first one the depth-first search meets.
    BombSprite* bomb() { return dynamic_cast<BombSprite*>(findInView("heroBomb")); }
    platform::DisplayObject* area() { return findInView("bombBlast"); }
    // The blast area meets element `element` of `obj` in the next frame's delivery.
    void blastTouches(platform::DisplayObject& obj, int element) {
        // A failed ASSERT leaves this helper but not the calling test. It has to come first,
        // because the collision below dereferences area().
        ASSERT_NE(area(), nullptr);
        ASSERT_TRUE(
            platform::physics().simulateCollision(CollisionPhase::Began, *area(), 1, obj, element));
        h.step();
    }
    // Somewhere no blast reaches by itself.
    std::shared_ptr<EnemyUnit> farGuard(double dx) {
        return guard(hero().x + 300 + dx, hero().y + 150);
    }
    // Rounds down twice when charged, and the order matters. With stats summing to 21 and def +
    // gear of 4, 35.7 - 4 = 31.7 becomes 31, and 31 * 1.2 = 37.2 becomes 37. Without the inner
    // floor it would be 38.
    double plantedDamage(const EnemyUnit& e, bool charged) {
        double d = std::floor((hero().str + hero().power + hero().luck) * 1.7 - (e.def + e.gear));
        return charged ? std::floor(d * 1.2) : d;
    }
    // The factor is 1.5 in place of the planted 1.7, and there is no charged form. Stats of 21
    // against 4 give 31.5 - 4 = 27.5, so 27.
    double stickyDamage(const EnemyUnit& e) {
        return std::floor((hero().str + hero().power + hero().luck) * 1.5 - (e.def + e.gear));
    }
    // The items of `key` lying in the world.
    int dropped(const std::string& key) {
        int n = 0;
        for (const auto& c : w().layers.worldLayer.lock()->children()) {
            auto* loot = game::recordAs<game::LootPickup>(c.get());
            // Adds 1 for a match and 0 otherwise. recordAs gives null for a child that is no loot,
            // which ends the test before its item is read.
            n += loot && loot->lootItem.name == key;
        }
        return n;
    }
};

TEST_F(BombsTest, AReleaseIsRefusedFreeWithoutStaminaOrDuringASwordMoveAndCostlyDuringTheCooldown) {
    struct Case {
        const char* what;
        double stamina;
        void (*before)(BombsTest&);
        double staminaAfter;
        bool plants;
    };
    // Two kinds of refusal: too little stamina or a hook pull leaves the stamina as it was, while
    // a dying enemy or the cool-down takes the 18 and still plants nothing.
    const Case cases[] = {
        {"17 stamina", 17, [](BombsTest&) {}, 17, false},
        {"a hook throw", 50, [](BombsTest& t) { t.hero().action = game::HeroAction::pulling; }, 50,
         false},
        {"an enemy's death", 18, [](BombsTest& t) { t.w().fight.enemyDying = true; }, 0, false},
        {"the cool-down", 18, [](BombsTest& t) { t.hero().canBomb = false; }, 0, false},
    };
    charge();  // a full charge outlasts every refused release
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what an earlier case changed. It must run before c.before, which then spoils
        // just the one condition under test.
        hero().action = game::HeroAction::idle;
        w().fight.enemyDying = false;
        hero().canBomb = true;
        hero().stamina = c.stamina;
        c.before(*this);
        plant();
        EXPECT_DOUBLE_EQ(hero().stamina, c.staminaAfter);
        // An accepted bomb lies after 300 ms, so finding none at 400 ms shows the release was
        // refused and not merely pending.
        h.advanceMs(400);
        EXPECT_EQ(bomb(), nullptr);
        EXPECT_DOUBLE_EQ(hero().bombChargeLevel, 0);
        EXPECT_FALSE(hero().isBombCharging);
    }
    hero().action = game::HeroAction::idle;
    hero().canBomb = true;
    // 18 is exactly the price: the table shows 17 refused, and here 18 is enough. enemyDying needs
    // no reset, as the last case left it false.
    hero().stamina = 18;
    plant();
    EXPECT_FALSE(hero().canBomb);
    h.advanceMs(400);
    ASSERT_NE(bomb(), nullptr);
    EXPECT_DOUBLE_EQ(bomb()->xScale, 1.6);  // the charge was still in force
    // 800 ms after the release the cool-down is over; canBomb was false right after it.
    h.advanceMs(400);
    EXPECT_TRUE(hero().canBomb);
}

TEST_F(BombsTest, APlantedBombLiesFrom300MsBlastsAt1300ActsFrom1500To1700AndGoesAt2100) {
    hero().bombBigger = true;  // without bombLv2 the bomb stays small
    const double x = hero().x, y = hero().y;
    const int explosions = played("explode");
    plant();
    // Zero for the times below is the release itself. The checks come in pairs one frame apart,
    // such as 283 and 300, to pin the frame in which something changes.
    mark();
    EXPECT_EQ(hero().sequence(), "plant_right");
    EXPECT_TRUE(hero().isPlanting());
    at(283);
    EXPECT_EQ(bomb(), nullptr);
    at(300);
    ASSERT_NE(bomb(), nullptr);
    EXPECT_DOUBLE_EQ(bomb()->x, x + 3);
    EXPECT_DOUBLE_EQ(bomb()->y, y + 20);
    EXPECT_DOUBLE_EQ(bomb()->xScale, 1);
    EXPECT_EQ(bomb()->sequence(), "tick");
    at(400);
    EXPECT_FALSE(hero().isPlanting());
    at(1283);
    EXPECT_EQ(area(), nullptr);
    at(1300);
    EXPECT_EQ(bomb()->sequence(), "explode");
    EXPECT_EQ(played("explode"), explosions + 1);
    ASSERT_NE(area(), nullptr);
    EXPECT_DOUBLE_EQ(area()->width, 120);
    EXPECT_DOUBLE_EQ(area()->height, 60);
    // The area's centre sits 25 above the bomb, which itself lies 20 below the hero, so it ends up
    // 5 above the hero's y.
    EXPECT_DOUBLE_EQ(area()->y, y + 20 - 25);
    at(1483);
    // For its first 200 ms the area is there without a body, so it can touch nothing. Contacts
    // start when the body is added at 1500.
    EXPECT_FALSE(platform::physics().hasBody(*area()));
    at(1500);
    EXPECT_TRUE(platform::physics().hasBody(*area()));
    at(1683);
    EXPECT_NE(area(), nullptr);
    at(1700);
    EXPECT_EQ(area(), nullptr);
    at(2083);
    EXPECT_NE(bomb(), nullptr);
    // The flag outlasts the blast and is cleared with the bomb itself, even though this bomb was
    // small and met nothing that could spend a charge.
    EXPECT_TRUE(hero().bombBigger);
    at(2100);
    EXPECT_EQ(bomb(), nullptr);
    EXPECT_FALSE(hero().bombBigger);
}

TEST_F(BombsTest, AChargedBlastIsBigAndSpendsItsChargeOnTheFirstEnemyOrRockItMeets) {
    rollHigh();
    struct Case {
        const char* what;
        bool rockFirst;
    };
    for (const Case& c : {Case{"enemy first", false}, Case{"big rock first", true}}) {
        SCOPED_TRACE(c.what);
        charge();
        // Big rock number 1 clears this flag when it breaks. Setting it on both passes means the
        // check below tests this pass's rock.
        w().gameData.set("blockers", "leftUpLeft", true);
        auto first = farGuard(0), second = farGuard(40);
        auto big = rock(hero().x - 300, hero().y + 150, true, 1);
        plant();
        h.advanceMs(1300);
        EXPECT_DOUBLE_EQ(bomb()->xScale, 1.6);
        EXPECT_DOUBLE_EQ(area()->width, 200);
        EXPECT_DOUBLE_EQ(area()->height, 100);
        // Brings the time to 1500 ms, when the area gets its body. The simulated contacts need
        // that body and must be over before the area goes at 1700.
        h.advanceMs(200);
        // With the rock first, the charge breaks it and both guards take plain damage. With the
        // enemy first, that guard takes the 1.2 factor and the rock, met by a plain blast, stands.
        if (c.rockFirst) blastTouches(*big, 1);
        blastTouches(*first, game::kFeet);
        blastTouches(*big, 1);
        blastTouches(*second, game::kFeet);
        EXPECT_DOUBLE_EQ(first->maxHealth - first->health, plantedDamage(*first, !c.rockFirst));
        EXPECT_DOUBLE_EQ(second->maxHealth - second->health, plantedDamage(*second, false));
        EXPECT_EQ(big->isDead, c.rockFirst);
        EXPECT_EQ(w().gameData.flag("blockers", "leftUpLeft"), !c.rockFirst);
        // Runs past 2100 ms, when the bomb leaves the scene, so the next pass cannot find the old
        // one through bomb() or area().
        h.advanceMs(1000);
        for (auto* e : {first.get(), second.get()}) e->removeSelf();
        big->removeSelf();
        h.advanceMs(800);
    }
}

TEST_F(BombsTest, RocksBreakByTheirKindAndClearTheirPassages) {
    struct Case {
        bool big;
        int number;
        bool charged;
        bool breaks;
        const char* key;  // cleared and saved
    };
    // A small rock breaks with or without a charge, a big one just with it: number 5 appears both
    // ways. The null key is a rock with no passage to clear.
    const Case cases[] = {
        {false, 1, false, true, "leftCenterDown"}, {false, 8, true, true, "ugRightDown"},
        {false, 0, false, true, nullptr},          {true, 5, false, false, "rightCenterRight"},
        {true, 5, true, true, "rightCenterRight"}, {true, 7, true, true, "ugRightLeft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.big ? "big " : "small ") << c.number << (c.charged ? " charged" : ""));
        if (c.key) w().gameData.set("blockers", c.key, true);
        hero().bombBigger = c.charged;
        // Written on uncharged cases too, so that the ability does not carry over from an earlier
        // charged one.
        w().gameData.set("ability", "bombLv2", c.charged);
        // Close enough to where the bomb lies for the blast to meet it by real contact, without
        // blastTouches. 1550 ms is 50 ms into the area's time with a body.
        auto r = rock(hero().x + 3, hero().y + 10, c.big, c.number);
        plant();
        h.advanceMs(1550);
        EXPECT_EQ(r->isDead, c.breaks);
        if (c.breaks) {
            EXPECT_EQ(r->sequence(), "explode");
        }
        if (c.key) {
            EXPECT_EQ(w().gameData.flag("blockers", c.key), !c.breaks);
            EXPECT_EQ(savedBlocker(c.key), !c.breaks);
        }
        h.advanceMs(550);
        EXPECT_EQ(r->isRemoved(), c.breaks);  // 600 ms after it broke
        r->removeSelf();
        h.advanceMs(500);
    }
}

TEST_F(BombsTest, AStickyBombRidesOnItsEnemyStaysWhereItDiedAndBlastsEvenAfterTheHerosDeath) {
    auto g = guard(hero().x + 60, hero().y);
    game::attachBombToEnemy(w(), *g);
    mark();
    ASSERT_NE(bomb(), nullptr);
    EXPECT_EQ(bomb()->parent(), w().layers.main2Group.lock().get());
    const double x0 = g->x, y0 = g->y;
    g->x += 10;  // right of the hero: the bomb hangs on its far side
    h.step();
    // The offset depends on the side: 6 further right when the enemy is right of the hero, 3
    // further left when it is left. Here the guard is at hero x + 70 and the bomb at + 76.
    EXPECT_DOUBLE_EQ(bomb()->x, g->x + 6);
    EXPECT_DOUBLE_EQ(bomb()->y, g->y + 10);
    g->x = hero().x - 30;
    h.step();
    EXPECT_DOUBLE_EQ(bomb()->x, g->x - 3);
    g->isDead = true;
    h.step();
    // After the death the bomb is expected at the position the guard had when the bomb was
    // attached, still 10 lower but with no sideways offset: hero x + 60, though the guard was last
    // at hero x - 30.
    EXPECT_DOUBLE_EQ(bomb()->x, x0);
    EXPECT_DOUBLE_EQ(bomb()->y, y0 + 10);

    hero().isDead = true;
    // The steps are those of a planted bomb less its 300 ms of planting: blast at 1000, body at
    // 1200, area gone at 1400, bomb gone at 1800.
    at(983);
    EXPECT_FALSE(bomb()->exploded);
    at(1000);
    EXPECT_TRUE(bomb()->exploded);
    EXPECT_EQ(bomb()->sequence(), "explode");
    ASSERT_NE(area(), nullptr);
    EXPECT_DOUBLE_EQ(area()->width, 120);
    at(1200);
    EXPECT_TRUE(platform::physics().hasBody(*area()));
    at(1400);
    EXPECT_EQ(area(), nullptr);
    at(1783);
    EXPECT_NE(bomb(), nullptr);
    at(1800);
    EXPECT_EQ(bomb(), nullptr);
}

TEST_F(BombsTest, APlantedBombNeverBlastsOnceTheHeroHasDied) {
    plant();
    h.advanceMs(400);
    hero().isDead = true;
    // Reaches 2400 ms, past the 2100 at which a planted bomb would have gone. It still ticks, so
    // the hero's death stops the blast and the removal with it.
    h.advanceMs(2000);
    ASSERT_NE(bomb(), nullptr);
    EXPECT_EQ(bomb()->sequence(), "tick");
    EXPECT_EQ(area(), nullptr);
}

TEST_F(BombsTest, BlastsHurtByTheirFormulaAndKillAnimalsFrozenEnemiesAndBossesAreHurtNotPushed) {
    rollHigh();
    enum class Target { guard, frozenGuard, boss, elk };
    struct Case {
        const char* what;
        bool sticky;
        Target target;
        bool pushed;
    };
    const Case cases[] = {
        {"planted on a guard", false, Target::guard, true},
        {"sticky on a guard", true, Target::guard, true},
        {"sticky on a frozen guard", true, Target::frozenGuard, false},
        {"sticky on a boss", true, Target::boss, false},
        {"planted on an elk", false, Target::elk, false},
        {"sticky on an elk", true, Target::elk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double x = hero().x + 300, y = hero().y + 150;
        std::shared_ptr<EnemyUnit> e = c.target == Target::boss
                                           ? game::createEnemyGuardian(w(), x, y)
                                       : c.target == Target::elk ? game::createElk(w(), x, y)
                                                                 : guard(x, y);
        e->isFrozen = c.target == Target::frozenGuard;
        const bool animal = e->kind == game::UnitKind::animal;
        const double health = e->health;
        // An animal loses its whole health whichever bomb it is; other targets follow the formula
        // of the bomb that hit them.
        const double expected = animal     ? health
                                : c.sticky ? stickyDamage(*e)
                                           : plantedDamage(*e, false);
        if (c.sticky) {  // the blast reaches the enemy it rides on
            game::attachBombToEnemy(w(), *e);
            // 1183 + 17 = 1200 ms, when the sticky area gets its body. The flag is lowered one
            // frame before, leaving no time for it to come back by itself before the contact.
            h.advanceMs(1183);
            if (!animal)
                e->isHittable = false;  // a blast lands inside the damage guard all the same
            h.advanceMs(17);
        } else {
            plant();
            h.advanceMs(1500);
            if (!animal) e->isHittable = false;
            blastTouches(*e, game::kFeet);
        }
        // The loss is capped by the health there was: a formula result of 60 against 40 health
        // would count as 40.
        EXPECT_DOUBLE_EQ(health - e->health, std::min(expected, health));
        if (animal) {
            EXPECT_TRUE(e->isDead);
        }
        const auto v = platform::physics().linearVelocity(*e);
        EXPECT_EQ(std::hypot(v.x, v.y) > 0, c.pushed);
        // Takes both kinds past their end, 2100 ms for a planted bomb and 1800 for a sticky one,
        // before the next case looks for its own.
        h.advanceMs(1000);
        e->removeSelf();
    }
}

TEST_F(BombsTest, PushBlastSendsAnEnemyAwayAt200OverItsDensityForItsLength) {
    auto source = platform::newRect(*w().layers.worldLayer.lock(), 400, 300, 4, 4);
    struct Case {
        const char* what;
        std::optional<double> density;
        bool frozen, boss;
        double speed;
    };
    const Case cases[] = {
        {"no density", std::nullopt, false, false, 200},
        {"density 2", 2.0, false, false, 100},
        {"frozen", std::nullopt, true, false, 0},
        {"boss", std::nullopt, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offset is (30, 40) and the distance 50, so the direction is (0.6, 0.8). At speed 200
        // that gives (120, 160), and at density 2 half of it, (60, 80).
        auto e = guard(430, 340);  // 3-4-5 from the source
        e->density = c.density;
        e->isFrozen = c.frozen;
        e->isBoss = c.boss;
        game::pushBlast(w(), *source, *e);
        auto v = platform::physics().linearVelocity(*e);
        EXPECT_NEAR(v.x, c.speed * 0.6, 1e-3);
        EXPECT_NEAR(v.y, c.speed * 0.8, 1e-3);
        // Gives the hero a drift that the end of a push must stop as well. Frozen enemies and
        // bosses are not pushed, so for them the hero's speed goes unchecked.
        platform::physics().setLinearVelocity(hero(), 30, 0);
        h.advanceMs(383);
        if (c.speed > 0) {
            EXPECT_GT(std::hypot(v.x, v.y), 0);
        }
        // 383 + 17 = 400 ms, the length of the push: by then the enemy stands still.
        h.advanceMs(17);
        v = platform::physics().linearVelocity(*e);
        EXPECT_DOUBLE_EQ(std::hypot(v.x, v.y), 0);
        if (c.speed > 0) {
            EXPECT_DOUBLE_EQ(platform::physics().linearVelocity(hero()).x, 0);
        }
        // Where no push took place nothing has been shown to stop the hero, so the drift is taken
        // away by hand before the next case.
        platform::physics().setLinearVelocity(hero(), 0, 0);
        e->removeSelf();
    }
}

TEST_F(BombsTest, OnlyAStickyBlastSetsOffRocketActivatorsAndOpensTheirGate) {
    auto blocker = prop(hero().x - 200, hero().y, {platform::FixtureDef::box(10, 10)}, "blocker");
    blocker->blocker = true;
    w().screen.blockerList(game::AreaLock::smallArea).push_back(blocker);

    // A planted blast leaves an activator standing: only its sticky bomb can open the gate.
    auto two = game::createEnemyRocketActivator(w(), hero().x + 3, hero().y + 10, 2);
    plant();
    h.advanceMs(1600);
    EXPECT_FALSE(two->isDead);
    EXPECT_TRUE(w().gameData.flag("blockers", "leftLeftUpDown"));
    h.advanceMs(800);

    // Counted after the planted blast, so the two plays expected below belong to the two sticky
    // ones.
    const int ridge = played("ridge");
    auto three = game::createEnemyRocketActivator(w(), hero().x + 200, hero().y + 100, 3);
    for (auto* rocket : {two.get(), three.get()}) {
        // Activators 2 and 3 clear the same flag, so it is raised again before each bomb;
        // otherwise the second would have nothing to show.
        w().gameData.set("blockers", "leftLeftUpDown", true);
        game::attachBombToEnemy(w(), *rocket);
        // 50 ms past the 1200 at which a sticky area gets its body. The 700 ms that follow take
        // the bomb past its removal at 1800.
        h.advanceMs(1250);
        EXPECT_TRUE(rocket->isDead);
        EXPECT_FALSE(w().gameData.flag("blockers", "leftLeftUpDown"));
        EXPECT_FALSE(savedBlocker("leftLeftUpDown"));
        h.advanceMs(700);
    }
    EXPECT_EQ(played("ridge"), ridge + 2);
    EXPECT_TRUE(blocker->isDead);

    // The hook bomb is how the hero sticks one on.
    h.advanceMs(200);  // once the last activator's death is over
    auto one = game::createEnemyRocketActivator(w(), hero().x + 40, hero().y + 8, 1);
    w().gameData.set("ability", "hookLv2", true);
    hero().hookBomb = true;
    release(game::onHookButton);
    h.advanceMs(200);
    ASSERT_NE(bomb(), nullptr);
    // Counts from a bomb already stuck on, so even one attached at the very end of the 200 ms
    // reaches its contact at 1200.
    h.advanceMs(1200);
    EXPECT_TRUE(one->isDead);
    EXPECT_FALSE(w().gameData.flag("blockers", "farRightCenterRight"));
}

TEST_F(BombsTest, APlantedBlastBreaksHarvestablesWhichDropByTheirRollAndRegrowButLeavesChests) {
    platform::rng().script([](int, int) { return 9; });  // a flower's chili
    auto flower = prop(hero().x + 10, hero().y + 10, {platform::FixtureDef::box(8, 8)}, "flower");
    flower->flower = true;
    auto bone = prop(hero().x - 10, hero().y + 10, {platform::FixtureDef::box(8, 8)}, "bone");
    bone->flower = true;
    // The chest has the same flower flag and lies within reach of the same bomb, so the flag alone
    // does not make something breakable.
    auto chest = prop(hero().x, hero().y + 25, {platform::FixtureDef::box(8, 8)}, "treasure");
    chest->flower = true;
    plant();
    h.advanceMs(1550);
    EXPECT_TRUE(flower->isDead);
    EXPECT_EQ(flower->sequence(), "dead");
    EXPECT_EQ(dropped("chili"), 1);
    EXPECT_TRUE(bone->isDead);
    EXPECT_EQ(dropped("bone"), 1);
    EXPECT_FALSE(chest->isDead);
    h.advanceMs(10000);
    EXPECT_FALSE(flower->isDead);
    EXPECT_EQ(flower->sequence(), "bloom");
    EXPECT_TRUE(bone->isDead);  // bones never grow back
}

TEST_F(BombsTest, LeavingWithBombsTicksAndAHookPullingFiresNothingAfterwards) {
    auto g = guard(hero().x + 40, hero().y + 8);
    auto other = guard(hero().x - 80, hero().y + 60);
    release(game::onHookButton);
    h.advanceMs(150);
    ASSERT_TRUE(g->isPull);
    // A release during the hero's pulling action would be refused, so the bomb is planted well
    // after the pull has been seen.
    h.advanceMs(700);
    plant();
    game::attachBombToEnemy(w(), *other);
    h.advanceMs(100);

    // Taken 100 ms into both bombs, before the sticky one is due at 1000 and the planted one at
    // 1300.
    const int explosions = played("explode");
    game::reloadCurrentStage(w());
    // Leaving takes some frames, so it steps until the world is gone. The limit of 30 turns a
    // scene that stays into a failure instead of an endless loop.
    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    ASSERT_EQ(game::currentWorld(ctx()), nullptr) << "the world scene was not hidden";
    // Longer than either bomb's whole timeline, so a timer that outlived the world would have
    // fired by now. played() is still usable here, while w() has no world to give.
    h.advanceMs(3000);
    EXPECT_EQ(played("explode"), explosions);
}

}  // namespace
