// One game frame: the charge meters, stamina and the sprint, the robot's ammunition, the depth
// sort, and the robot's follow and facing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "controls_fixture.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/props/map_prop.hpp"
#include "game/visit/depth_sort.hpp"
#include "platform/display/factory.hpp"

namespace {

using controls_test::ControlsTest;

// Each meter is driven by its two flags alone, without touches. With 16 in the table, 15 frames
// must pass with the full flag still false and the next one must set it; with 21, 20 must pass.
TEST_F(ControlsTest, AHeldMeterIsFullOnThe16thFrameAt1Point5AndOnThe21stAt2) {
    struct Meter {
        const char* name;
        // Both accessors return references, because the test writes the charging flag and reads
        // the full one through them at the time of the call. The lambdas in the table need their
        // explicit bool& for this: a plain bool result would not convert to this function type.
        std::function<bool&()> charging, full;
        int fullOnFrame;
    };
    // The local names hide the fixture's accessors, so the calls inside go through this->. The
    // written return type keeps a reference; without it the lambda would return a copy.
    auto hero = [this]() -> game::Hero& { return this->hero(); };
    auto robot = [this]() -> game::Robot& { return this->robot(); };
    const Meter meters[] = {
        {"laser", [&]() -> bool& { return robot().isCharging; },
         [&]() -> bool& { return robot().chargeShot; }, 16},
        {"sword", [&]() -> bool& { return hero().chargeAttack; },
         [&]() -> bool& { return hero().chargeAttackFull; }, 16},
        {"bomb", [&]() -> bool& { return hero().isBombCharging; },
         [&]() -> bool& { return hero().bombBigger; }, 21},
        {"hook bomb", [&]() -> bool& { return hero().isScorpionCharging; },
         [&]() -> bool& { return hero().hookBomb; }, 21},
        {"freeze", [&]() -> bool& { return hero().isFreezeCharging; },
         [&]() -> bool& { return hero().biggerFreeze; }, 21},
        {"potion", [&]() -> bool& { return hero().isDrinkCharging; },
         [&]() -> bool& { return hero().biggerDrink; }, 16},
    };
    for (const Meter& m : meters) {
        SCOPED_TRACE(m.name);
        m.charging() = true;
        for (int frame = 1; frame < m.fullOnFrame; ++frame) {
            h.step();
            ASSERT_FALSE(m.full()) << "frame " << frame;
        }
        h.step();
        EXPECT_TRUE(m.full());
        h.step(5);
        EXPECT_TRUE(m.full());  // stays full while held
        // Let go before the next row, so that only one meter is charging at a time.
        m.charging() = false;
    }
    // A meter not held does not move.
    hero().bombChargeLevel = 0;
    // Thirty frames are more than the 21 a held bomb meter needs to fill, so a level that rose
    // without being held would show here.
    h.step(30);
    EXPECT_DOUBLE_EQ(hero().bombChargeLevel, 0);
}

TEST_F(ControlsTest, StaminaComesBackAtItsRateExceptWhileSprintingOrAttacking) {
    struct Case {
        const char* what;
        bool sprinting, attacking;
        // Ten below the maximum leaves room for the gain: standing ends at the maximum minus 9.15,
        // sprinting at the maximum minus 10.2, and neither meets a limit.
        double change;  // over one frame from 10 below the maximum
    };
    const Case cases[] = {
        {"standing", false, false, 0.85},
        {"attacking", false, true, 0},
        {"sprinting", true, false, -0.2},  // the sprint spends, nothing comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().isSprinting = c.sprinting;
        hero().action = c.attacking ? game::HeroAction::attacking : game::HeroAction::idle;
        hero().stamina = hero().maxStamina - 10;
        h.step();
        EXPECT_NEAR(hero().stamina, hero().maxStamina - 10 + c.change, 1e-9);
        // The sprint flag, the action, the running flag and the boost are all put back, so that
        // neither the next row nor the checks after the loop start with a sprint half under way.
        hero().isSprinting = false;
        hero().action = game::HeroAction::idle;
        hero().isRunning = false;
        hero().speedBoost = 0;
    }
    // A full gain of 0.85 would end 0.35 above the maximum, so this frame must be cut off at the
    // limit, hence the exact comparison.
    hero().stamina = hero().maxStamina - 0.5;
    h.step();
    EXPECT_DOUBLE_EQ(hero().stamina, hero().maxStamina);

    // Out of stamina the sprint ends, and in that same frame stamina already comes back.
    hero().isSprinting = true;
    // The order inside the frame matters: the sprint has to end before the recovery is worked out.
    // Were it the other way round, stamina would not reach 0 + 0.85 in this one frame.
    hero().stamina = 0;
    h.step();
    EXPECT_FALSE(hero().isSprinting);
    EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1);
    EXPECT_NEAR(hero().stamina, 0.85, 1e-9);
}

TEST_F(ControlsTest, ASprintRunsFromItsSixteenthFrameAndFasterOnlyWithTheRunAbility) {
    hero().isSprinting = true;
    // Fifteen frames at 1.2 without running: the sprint speeds the hero up from its first frame,
    // while the running flag waits for the sixteenth.
    for (int frame = 1; frame < 16; ++frame) {
        h.step();
        ASSERT_FALSE(hero().isRunning) << "frame " << frame;
        EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1.2);
    }
    h.step();
    EXPECT_TRUE(hero().isRunning);
    // One more frame, which begins with the running flag already set, shows that the flag alone
    // does not raise the factor.
    h.step();
    EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1.2);  // a new game cannot run yet
    // The ability is given in the middle of the sprint and counts from the next frame; the sprint
    // need not start again.
    w().gameData.set("ability", "run", true);
    h.step();
    EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1.8);
}

TEST_F(ControlsTest, TheRobotGetsABulletBackEverySixtyOneFrames) {
    // The test starts two bullets short, so a limit below 2 would make the starting count
    // negative.
    ASSERT_GT(w().party.bulletLimit, 1);
    w().party.currentBullets = w().party.bulletLimit - 2;
    w().fight.bulletRechargeCounter = 0;
    // With the counter at 0, sixty frames give nothing and the sixty-first gives one bullet. The
    // second bullet takes another full 61 frames, so the count starts over after each.
    h.step(60);
    EXPECT_EQ(w().party.currentBullets, w().party.bulletLimit - 2);
    h.step();
    EXPECT_EQ(w().party.currentBullets, w().party.bulletLimit - 1);
    h.step(61);
    EXPECT_EQ(w().party.currentBullets, w().party.bulletLimit);
    // A hundred frames hold more than one whole recharge, so a count that went on past the limit
    // would be seen.
    h.step(100);
    EXPECT_EQ(w().party.currentBullets, w().party.bulletLimit);
}

TEST_F(ControlsTest, TheWorldLayerDrawsMapObjectsByTheirHeightOverEverythingElse) {
    auto layer = w().layers.worldLayer.lock();
    auto low = game::spawnProp(w(),
                               {.image = "Test/rock.png",
                                .body = {game::PropElement::box(6, 4)},
                                .type = game::PropType::rock},
                               400, 300);
    auto high = game::spawnProp(w(),
                                {.image = "Test/rock.png",
                                 .body = {game::PropElement::box(6, 4)},
                                 .type = game::PropType::rock},
                                420, 60);
    auto plain = platform::newRect(*layer, 500, 500, 4, 4);  // no map object
    // The layer is put in the wrong order on purpose: the rock at y 60 goes on top of the hero at
    // 120 and the rock at 300. The plain rectangle has the largest y of these, 500, so sorting by
    // height alone would draw it last instead of beneath them.
    high->toFront();
    h.step();
    std::vector<const platform::DisplayObject*> sorted;
    bool sawMapObject = false;
    for (const auto& c : layer->children()) {
        // An object that is no world object gives a null pointer here, so the flag is read only
        // after that check.
        auto* flags = game::worldObject(c.get());
        bool isMap = flags && flags->isMapObject;
        EXPECT_FALSE(sawMapObject && !isMap) << "a plain child above the map objects";
        sawMapObject = sawMapObject || isMap;
        if (isMap) sorted.push_back(c.get());
    }
    // Starting at 1 compares each object with the one before it and does nothing for an empty or
    // single list. Equal heights are allowed.
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1]->y, sorted[i]->y);
    EXPECT_LT(layer->indexOf(high.get()), layer->indexOf(&hero()));  // y 60 over 120
    EXPECT_LT(layer->indexOf(&hero()), layer->indexOf(low.get()));
    EXPECT_LT(layer->indexOf(plain.get()), layer->indexOf(high.get()));

    // The hero walks below the rock: he is drawn over it from the next frame.
    hero().x = 300;
    // Only y decides: 320 is below the rock's 300, though the two stand 100 apart in x.
    hero().y = 320;
    h.step();
    EXPECT_GT(layer->indexOf(&hero()), layer->indexOf(low.get()));
}

// The painter's order the sort must reach from the layer as it stands: plain children, then map
// objects by height, then overlays, each keeping its present order among equals.
std::vector<const platform::DisplayObject*> paintersOrder(const platform::Group& layer) {
    // The tier is compared first: 0 for plain children, 1 for map objects, 2 for overlays. Height
    // counts only inside tier 1.
    struct Entry {
        int tier;
        double y;
        const platform::DisplayObject* obj;
    };
    std::vector<Entry> entries;
    for (const auto& c : layer.children()) {
        const auto* flags = game::worldObject(c.get());
        // The overlay check comes first, so an overlay that also carries the map object flag still
        // goes to tier 2.
        const bool overlay = game::categoryOf(*c) == game::Category::overlay;
        const int tier = overlay ? 2 : (flags && flags->isMapObject ? 1 : 0);
        // NaN compares false with everything, which would break the strict ordering
        // std::stable_sort requires. As minus infinity it has a definite place, before the other
        // map objects.
        const double y = std::isnan(c->y) ? -INFINITY : c->y;
        // Tiers 0 and 2 get the same height for all their entries, so the stable sort leaves them
        // in their present order.
        entries.push_back({tier, tier == 1 ? y : 0, c.get()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.y < b.y;
    });
    std::vector<const platform::DisplayObject*> out;
    for (const Entry& e : entries) out.push_back(e.obj);
    return out;
}

// Raw pointers compare by identity, so two lists are equal only if the same objects stand in the
// same order. They are valid only while the layer keeps its children.
std::vector<const platform::DisplayObject*> childrenOf(const platform::Group& layer) {
    std::vector<const platform::DisplayObject*> out;
    for (const auto& c : layer.children()) out.push_back(c.get());
    return out;
}

// A layer filled in reverse (far past the few moves of a usual frame), then a frame in which a
// few objects step past their neighbours, ties and a height that is not a number among them:
// each time the layer ends in the one painter's order.
TEST_F(ControlsTest, TheDepthSortReachesThePaintersOrderFromAShuffledOrANearlySortedLayer) {
    auto layer = w().layers.worldLayer.lock();
    std::vector<std::shared_ptr<game::MapProp>> props;
    for (int i = 0; i < 150; ++i) {
        // Heights run from 560 down to 113 in steps of 3, so each prop belongs beneath the one
        // added before it. The x values do not affect the order.
        props.push_back(game::spawnProp(w(),
                                        {.image = "Test/rock.png",
                                         .body = {game::PropElement::box(6, 4)},
                                         .type = game::PropType::rock},
                                        20.0 + i * 9 % 1500, 560.0 - i * 3));
    }
    props[10]->y = props[11]->y;  // a tie keeps the order the two stand in
    props[40]->y = NAN;
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"filled in reverse", [] {}},
        {"a few steps past neighbours",
         [&] {
             // With props 3 apart, 545 - 4 = 541 passes one neighbour (542), and 350 + 7 = 357
             // passes two (353 and 356). Prop 71 then ties with prop 69 at 353, and the last prop
             // goes from 113 to 600, past all the others.
             props[5]->y -= 4;
             props[70]->y += 7;
             props[71]->y = props[69]->y;
             props[149]->y = 600;
         }},
        {"nothing moved", [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Taken after the change but before the sort, because ties are settled by the order the
        // layer has at this moment.
        const auto want = paintersOrder(*layer);
        // Called directly instead of through a frame, so that nothing else moves or adds an object
        // between the expected order and the result.
        game::sortWorldByDepth(w());
        EXPECT_EQ(childrenOf(*layer), want);
    }
}

TEST_F(ControlsTest, TheRobotFollowsByItsShareOfTheGapOutsideItsDeadZone) {
    struct Case {
        const char* what;
        double distance;
        bool angry, beaming;
        double moved;
    };
    // From 100 away the robot covers 4, a share of 0.04; angry it covers 0.8, a share of 0.008. It
    // starts straight above the hero, so the whole move shows in y.
    const Case cases[] = {
        {"within the dead zone", 12, false, false, 0},
        {"far", 100, false, false, 4},
        {"angry", 100, true, false, 0.8},
        {"beaming", 100, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.angry) game::angryRobot(w());
        robot().isBeaming = c.beaming;
        robot().x = hero().x;
        robot().y = hero().y - c.distance;
        h.step();
        EXPECT_NEAR(robot().y - (hero().y - c.distance), c.moved, 1e-9);
        EXPECT_DOUBLE_EQ(robot().x, hero().x);
        // Called after every row, angry or not, so that the slower following does not carry over
        // into the beaming row.
        game::normalRobot(w());
        robot().isBeaming = false;
    }
}

TEST_F(ControlsTest, TheRobotLooksTowardsTheHeroAlongTheWiderPartOfTheGap) {
    struct Case {
        double dx, dy;  // the hero from the robot
        const char* sequence;
        bool mirrored;
    };
    // The rows depend on their order: "down" and "up" expect the mirror that the "left" row set,
    // and the last row shows "right" clearing it again.
    const Case cases[] = {
        {50, 10, "right", false}, {-50, 10, "left", true},
        {-10, 50, "down", true},  // the mirror stays as the last side left it
        {10, -50, "up", true},    {50, 0, "right", false},
    };
    for (const Case& c : cases) {
        // The robot is placed around a hero who stays put, so the offset is subtracted: dx 50 puts
        // the robot 50 to his left, looking right.
        robot().x = hero().x - c.dx;
        robot().y = hero().y - c.dy;
        h.step();
        EXPECT_EQ(robot().sequence(), c.sequence);
        EXPECT_EQ(robot().xScale < 0, c.mirrored);
        EXPECT_TRUE(robot().isPlaying());
    }
}

}  // namespace
