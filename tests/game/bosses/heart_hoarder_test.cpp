// The heart hoarder: its slams and their blasts, the double slash, the summons, the slide, the
// slice volley near the arena's top edge, the body's sensor switch, and its two story scenes on
// a first visit and on a retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossTest;
using game::MoveId;
using platform::physics;

const std::string kBlast = "Characters/EnemyEffects/tarnishedBeam.png";
const std::string kBox = "bossHitBox";
const std::string kSlice = "Characters/EnemyEffects/slices.png";

class HeartTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
        w().gameData.set("mapStage", "hearthhoarderStory", 1);
    }
    std::shared_ptr<game::EnemyUnit> heart(double dx = 120, double dy = 0) {
        auto b = boss("heart", dx, dy, 30);
        plainBlows(*b);
        game::setEnemyAttackState(w(), *b);
        return b;
    }
    void run(game::EnemyUnit& b, MoveId move, game::MoveArgs args = {}) {
        start();
        game::runBossMove(w(), b, move, args);
    }
    std::vector<double> xs(const std::string& name) {
        std::vector<double> out;
        for (const auto& o : all(name)) out.push_back(o->x);
        std::sort(out.begin(), out.end());
        return out;
    }
    int story() { return w().gameData.integer("mapStage", "hearthhoarderStory"); }
};

// Each element of the heart's body as it was made: a sensor switch must give each its own flag
// back, so the hurt sensor stays a sensor and the feet come back solid.
void expectOwnFlags(const game::EnemyUnit& b) {
    for (int n = 1; n <= static_cast<int>(physics().elementCount(b)); ++n) {
        auto e = physics().element(b, n);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->effectiveSensor, e->isSensor) << "element " << n;
    }
}

// The slam: the heart sinks 20 units at 400 ms, its box and eight blasts stand on the line it
// slammed from (four left 45 apart, then four right); boxes go at 750, blasts at 1100, the
// body is solid again then and the reset comes at 1200. With its swords eight more blasts rise
// at 1700 on the line 20 above it, at 15, 60, 105 and 150 each side, gone with the reset at 2400.
TEST_F(HeartTest, TheSlamSinksAndSendsItsBlastsOutThenTheSwordsFollow) {
    for (bool swords : {false, true}) {
        SCOPED_TRACE(swords);
        auto b = heart();
        const double x = b->x, y = b->y;
        ASSERT_EQ(physics().element(*b, game::kHurt)->isSensor, true);
        run(*b, MoveId::bossSlamBurn, {.flag = swords});
        EXPECT_TRUE(physics().element(*b, 1)->effectiveSensor);
        to(380);
        EXPECT_DOUBLE_EQ(b->y, y);
        to(420);
        EXPECT_DOUBLE_EQ(b->y, y + 20);
        to(730);
        EXPECT_EQ(all(kBlast).size(), 7u);
        EXPECT_EQ(all(kBox).size(), 8u);  // the slam's own and seven blasts' so far
        to(770);
        EXPECT_TRUE(all(kBox).empty());  // the last blast's goes the instant it comes
        std::vector<double> want;
        for (int i = 4; i >= 1; --i) want.push_back(x - 45 * i);
        for (int i = 1; i <= 4; ++i) want.push_back(x + 45 * i);
        EXPECT_EQ(xs(kBlast), want);
        for (const auto& blast : all(kBlast)) EXPECT_DOUBLE_EQ(blast->y, y);
        to(1080);
        EXPECT_EQ(all(kBlast).size(), 8u);
        to(1125);
        EXPECT_TRUE(all(kBlast).empty());
        expectOwnFlags(*b);
        to(1180);
        EXPECT_EQ(b->stateAnim, game::AnimState::attack);
        to(1240);
        EXPECT_EQ(b->stateAnim, swords ? game::AnimState::attack : game::AnimState::walk);
        if (swords) {
            EXPECT_EQ(b->sequence(), "4Swords");
            to(1760);
            std::vector<double> sword;
            for (int i = 4; i >= 1; --i) sword.push_back(b->x - (45 * i - 30));
            for (int i = 1; i <= 4; ++i) sword.push_back(b->x + (45 * i - 30));
            EXPECT_EQ(xs(kBlast), sword);
            for (const auto& blast : all(kBlast)) EXPECT_DOUBLE_EQ(blast->y, b->y - 20);
            EXPECT_EQ(all(kBox).size(), 8u);
            to(2115);
            EXPECT_TRUE(all(kBox).empty());
            to(2470);
            EXPECT_TRUE(all(kBlast).empty());
            EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        }
        b->removeSelf();
        h.advanceMs(3000);
    }
}

// A blast box hits with the boss's blow and pushes back at 30; a box stays after a hit.
TEST_F(HeartTest, ASlamBoxDealsTheBossBlowAndStays) {
    auto b = heart();
    run(*b, MoveId::bossSlamBurn, {.flag = false});
    to(420);
    auto box = all(kBox).front();
    const double full = hero().health;
    touchHero(*box);
    EXPECT_GE(b->dps, 19);
    EXPECT_LE(b->dps, 23);
    EXPECT_DOUBLE_EQ(full - hero().health, std::max(1, b->dps - w().party.armorDefense));
    const platform::Point push = physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(push.x, push.y), 30, 1e-3);
    EXPECT_FALSE(box->isRemoved());
}

// The double slash: gone in 300 ms, it strikes 80 left of the hero (boxes armed 100 ms later,
// 60 each side), again 100 right of him 500 ms after, and comes home at 1600, reset at 1900. The
// body's sensor switch comes back to each element's own flag.
TEST_F(HeartTest, TheDoubleSlashStrikesEitherSideOfTheHeroAndComesHome) {
    auto b = heart();
    const double x = b->x, y = b->y;
    run(*b, MoveId::bossHeartDoubleSlash);
    to(335);
    EXPECT_DOUBLE_EQ(b->x, hero().x - 80);
    EXPECT_DOUBLE_EQ(b->alpha, 1);
    expectOwnFlags(*b);
    EXPECT_EQ(xs(kBox), (std::vector<double>{b->x - 60, b->x + 60}));
    EXPECT_EQ(physics().elementCount(*all(kBox).front()), 0u);
    const double full = hero().health;
    to(450);  // armed at 400, over the hero
    EXPECT_EQ(physics().elementCount(*all(kBox).front()), 1u);
    EXPECT_LT(hero().health, full);
    to(1170);
    EXPECT_DOUBLE_EQ(b->x, hero().x + 100);
    to(1690);
    EXPECT_DOUBLE_EQ(b->x, x);
    EXPECT_DOUBLE_EQ(b->y, y);
    EXPECT_TRUE(all(kBox).empty());
    expectOwnFlags(*b);
    to(1850);
    EXPECT_EQ(b->stateAnim, game::AnimState::attack);
    to(2000);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
}

// Ghouls two (hard: three), spitters one (hard: two), round where the heart stood; it waits out
// of sight meanwhile and is back after 3 s.
TEST_F(HeartTest, TheSummonPlacesItsMinionsByModeAndKindAndTheHeartComesBack) {
    const struct {
        game::Variant kind;
        bool hard;
        game::UnitType type;
        int count;
    } rows[] = {{game::Variant::ghoul, false, game::UnitType::ghoulMini, 2},
                {game::Variant::ghoul, true, game::UnitType::ghoulMini, 3},
                {game::Variant::spitter, false, game::UnitType::spitter, 1},
                {game::Variant::spitter, true, game::UnitType::spitter, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(game::variantName(r.kind)) + (r.hard ? " hard" : ""));
        w().isHardMode = r.hard;
        auto b = heart();
        const double x = b->x, y = b->y;
        run(*b, MoveId::bossHeartSummonMinions, {.variant = r.kind});
        to(335);
        int count = 0;
        for (const auto& weak : w().screen.enemyList) {
            auto e = weak.lock();
            if (!e || e->isRemoved() || e->type != r.type || !e->spawnType) continue;
            ++count;
            EXPECT_LE(std::abs(e->x - x), 60);  // placed within 50 and 10; they have begun to move
            EXPECT_LE(std::abs(e->y - y), 20);
            EXPECT_TRUE(e->aggressive);
            EXPECT_EQ(e->level, 25);
            e->removeSelf();
        }
        EXPECT_EQ(count, r.count);
        EXPECT_DOUBLE_EQ(b->alpha, 0);
        EXPECT_DOUBLE_EQ(b->x, 384 + 100);  // beyond the content's right edge
        to(3350);
        EXPECT_NEAR(b->x, x, 2);
        EXPECT_DOUBLE_EQ(b->alpha, 1);
        to(3570);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.step();
    }
}

// The slide: it comes in 250 right of the hero at 400 ms, slides to 250 left of where he stood in
// 800 ms, then from 250 left of him to 300 right of him in 700; its body hurts him (push-back 40
// from the heart) whenever it crosses him, and each hurt's hit-stop holds the slide a moment, so
// the legs are timed from what the heart does rather than from the clock; 300 ms after the second
// leg it is back at its own height somewhere from 800 to 1000, solid, and 300 ms later it is no
// longer invincible.
TEST_F(HeartTest, TheSlideCrossesTheHeroTwiceAndComesBackToItsHeight) {
    auto b = heart();
    const double y = b->y, heroX = hero().x;
    run(*b, MoveId::bossSlideAttack);
    to(410);
    EXPECT_NEAR(b->x, heroX + 250, 25);
    EXPECT_DOUBLE_EQ(b->xScale, -1);
    EXPECT_TRUE(b->isInvinsible);
    const double full = hero().health;
    touchHero(*b, 1);
    EXPECT_LT(hero().health, full);
    const platform::Point push = physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(push.x, push.y), 40, 1e-3);

    double t = 410, lastLeftX = b->x;
    while (b->xScale == -1 && t < 1500) {
        lastLeftX = b->x;
        to(t += 17);
    }
    // 800 ms of sliding and at most a few hit-stops.
    EXPECT_GE(t, 1200);
    EXPECT_LE(t, 1350);
    EXPECT_NEAR(lastLeftX, heroX - 250, 15);
    EXPECT_DOUBLE_EQ(b->xScale, 1);
    EXPECT_NEAR(b->x, hero().x - 250, 15);  // the hero was pushed back meanwhile

    const double turnedAt = t, target = hero().x + 300;
    while (std::abs(b->x - target) > 0.5 && t < turnedAt + 1000) to(t += 17);
    EXPECT_GE(t, turnedAt + 680);
    EXPECT_LE(t, turnedAt + 850);
    const double arrived = t;
    to(arrived + 340);
    EXPECT_GE(b->x, 800);
    EXPECT_LE(b->x, 1000);
    EXPECT_DOUBLE_EQ(b->y, y);
    expectOwnFlags(*b);
    EXPECT_TRUE(b->isInvinsible);
    to(arrived + 680);
    EXPECT_FALSE(b->isInvinsible);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
}

// Over a hero at y 160 or above (nearer the top) the heart floats at world y 50 and comes back at
// 100, whatever the window; lower, 75 then 50 above him. The fans: four slices at 35 to 155
// degrees at 800 ms, four at 25 to 135 at 1600, each flying at 250 along its angle.
TEST_F(HeartTest, TheSliceVolleyKeepsToTheTopEdgeOverAHeroNearIt) {
    for (double heroY : {160.0, 161.0}) {
        SCOPED_TRACE(heroY);
        putHero(600, heroY);
        hero().isDashing = true;  // the slices fly by him: no push moves him off his row
        auto b = heart();
        run(*b, MoveId::bossHeartSliceVolley);
        to(425);
        EXPECT_DOUBLE_EQ(b->x, hero().x);
        EXPECT_DOUBLE_EQ(b->y, heroY == 160 ? 50 : heroY - 75);
        EXPECT_TRUE(b->isInvinsible);
        to(850);
        auto fan = all(kSlice);
        ASSERT_EQ(fan.size(), 4u);
        std::vector<double> angles;
        for (const auto& s : fan) {
            angles.push_back(s->rotation);
            const platform::Point v = physics().linearVelocity(*s);
            EXPECT_NEAR(std::hypot(v.x, v.y), 250, 1e-4);
        }
        EXPECT_EQ(angles, (std::vector<double>{35, 75, 115, 155}));
        to(1670);
        EXPECT_EQ(all(kSlice).size(), 8u);
        to(2000);
        EXPECT_NEAR(b->y, heroY == 160 ? 100 : heroY - 50, 3);
        to(2400);
        EXPECT_FALSE(b->isInvinsible);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(3000);
    }
}

// The opening slam plays the first scene only from story step 1 (moving it to 2) and the vanish
// story the half-way scene only up to step 2; on a retry with the counter already on, neither
// plays, yet the fight is marked, so the closing of any scene still lets this heart go on.
TEST_F(HeartTest, TheScenesPlayByTheStoryCounterOnAFirstVisitAndOnARetry) {
    const struct {
        int counter;
        bool opening, halfway;
        int after;
    } rows[] = {{1, true, true, 2}, {2, false, true, 2}, {3, false, false, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.counter);
        w().gameData.set("mapStage", "hearthhoarderStory", r.counter);
        w().fight.bossFight = {};
        auto b = heart();
        const int first = scenarioRequests("scenarioHeart1");
        const int second = scenarioRequests("scenarioHeart2");
        run(*b, MoveId::bossHeartOpeningSlam);
        EXPECT_EQ(scenarioRequests("scenarioHeart1") - first, r.opening ? 1 : 0);
        EXPECT_EQ(w().fight.bossFight.row, static_cast<int>(game::kHeartSlot));
        to(450);
        game::runStoryBossFollowUps(w());  // the scene, if any, is read
        to(1100);                          // the slam comes in either case
        EXPECT_FALSE(all(kBlast).empty());
        h.advanceMs(1500);

        run(*b, MoveId::bossHeartVanishStory);
        EXPECT_TRUE(b->bossState.alreadyStory);
        to(750);
        EXPECT_EQ(scenarioRequests("scenarioHeart2") - second, r.halfway ? 1 : 0);
        EXPECT_EQ(w().fight.bossFight.halfway, r.halfway);
        EXPECT_EQ(story(), r.after);
        EXPECT_FALSE(b->isInvinsible);
        // A step of the heart's own; the scene closes before its hold lands.
        game::armEnemyTimer(w(), *b, "probe", 2000, [](game::World&, game::EnemyUnit&) {});
        to(800);
        game::runStoryBossFollowUps(w());
        to(1300);
        EXPECT_FALSE(platform::timers().isPaused(b->timers->at("probe"))) << "left frozen";
        b->removeSelf();
        h.advanceMs(3000);
    }
}

// The vanish story comes out beside the hero: on his right up to x 880, on his left beyond.
TEST_F(HeartTest, TheVanishStoryComesOutOnTheSideTheArenaLeaves) {
    w().gameData.set("mapStage", "hearthhoarderStory", 5);
    for (double heroX : {880.0, 881.0}) {
        putHero(heroX, 300);
        auto b = heart();
        run(*b, MoveId::bossHeartVanishStory);
        to(430);
        EXPECT_DOUBLE_EQ(b->x, heroX == 880 ? heroX + 170 : heroX - 170);
        EXPECT_DOUBLE_EQ(b->xScale, heroX == 880 ? -1 : 1);
        b->removeSelf();
        h.advanceMs(1000);
    }
}

// Its moves refuse a heart past its first fall, with the start line.
TEST_F(HeartTest, NoMoveStartsForAHeartPastItsFirstFall) {
    auto b = heart();
    b->bossState.heartDead = true;
    const int lines = h.log().count("Boss or hero invalid at start");
    for (MoveId m :
         {MoveId::bossSlamBurn, MoveId::bossHeartDoubleSlash, MoveId::bossHeartSummonMinions,
          MoveId::bossSlideAttack, MoveId::bossHeartSliceVolley}) {
        run(*b, m);
    }
    EXPECT_EQ(h.log().count("Boss or hero invalid at start") - lines, 5);
    run(*b, MoveId::bossHeartVanishStory);
    EXPECT_FALSE(b->bossState.alreadyStory);
    h.advanceMs(1000);
    EXPECT_EQ(b->sequence(), "idle");
}

}  // namespace
