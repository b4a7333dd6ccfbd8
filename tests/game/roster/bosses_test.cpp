// The bosses as their screens place them: what each constructor leaves for the boss turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/sequence_sets.hpp"
#include "platform/physics/physics_world.hpp"
#include "roster_fixture.hpp"

namespace {

using game::EnemyState;
using roster_test::RosterTest;

using BossConstructor = game::UnitPtr (*)(game::World&, double, double, bool, bool, game::Level);

struct BossCase {
    BossConstructor create;
    const char* type;  // the boss's key in the save record
    int level;         // the level its screen places it at
    const char* sheet;
    const char* firstSequence;
};

const BossCase kBosses[] = {
    {game::createEnemyMediumRed, "medium", 6, "Characters/mediumRed.png", "idle"},
    {game::createEnemyWizardRed, "wizard", 7, "Characters/wizardRed.png", "idle"},
    {game::createEnemyGuardian, "guardian", 10, "Characters/Guardian.png", "idle"},
    {game::createEnemyWarlock, "warlock", 11, "Characters/Warlock.png", "right"},
    {game::createEnemyMedium, "mediumGreen", 12, "Characters/medium.png", "idle"},
    {game::createEnemyCaged, "caged", 14, "Characters/caged.png", "right"},
    {game::createEnemyBloodKing, "bloodKing", 15, "Characters/bloodKing.png", "idle"},
    {game::createEnemyTarnished, "tarnished", 16, "Characters/Tarnished.png", "idle"},
    {game::createEnemyDarkHunter, "darkHunter", 17, "Characters/darkHunter.png", "idle"},
    {game::createEnemyEmperor, "emperor", 18, "Characters/Emperor.png", "idle"},
    {game::createEnemyPanda, "panda", 20, "Characters/panda.png", "idle"},
    {game::createEnemyScavengerBlue, "scavenger", 21, "Characters/scavenger.png", "idle"},
    {game::createEnemyHuge, "huge", 22, "Characters/Huge.png", "idle"},
    {game::createEnemyAncient, "ancient", 24, "Characters/Ancient.png", "idle"},
    {game::createEnemyHeartHoarder, "heart", 26, "Characters/hoarder.png", "idle"},
};

bool hasStoryFlagSet(const game::EnemyUnit& u) {
    const game::BossState& s = u.bossState;
    return s.alreadyStory || s.alreadyHealed || s.alreadyBuffed || s.heartDead || s.bloodKingDead ||
           s.scavengerDead;
}

// Each constructor places its own boss (the two mediums are saved under each other's names),
// ready for its first turn: a ranged fighter without a blow wind-up or a contact handler, at
// rest, with no turn counted and no story step taken, showing its first sequence.
TEST_F(RosterTest, EachBossConstructorPlacesItsBossReadyForItsFirstTurn) {
    for (const BossCase& c : kBosses) {
        auto u = c.create(w(), 1200, 400, true, true, c.level);
        ASSERT_TRUE(u) << c.type;
        EXPECT_EQ(game::unitTypeName(u->type), c.type);
        EXPECT_EQ(u->sheet().path(), c.sheet) << c.type;
        EXPECT_TRUE(u->isBoss) << c.type;
        EXPECT_TRUE(u->aggressive) << c.type;
        EXPECT_EQ(u->level, c.level) << c.type;
        EXPECT_EQ(u->kind, game::UnitKind::range) << c.type;
        EXPECT_FALSE(u->speedBox) << c.type;
        EXPECT_FALSE(u->listensToCollisions) << c.type;
        EXPECT_EQ(u->state, EnemyState::patrol) << c.type;
        EXPECT_EQ(u->attackKind, 0) << c.type;
        EXPECT_FALSE(u->isAttacking || u->isFrozen || u->phase2) << c.type;
        EXPECT_FALSE(hasStoryFlagSet(*u)) << c.type;
        EXPECT_EQ(u->sequence(), c.firstSequence) << c.type;
        EXPECT_TRUE(u->isPlaying()) << c.type;
        EXPECT_TRUE(u->hasHealthBar) << c.type;
    }

    // Without a level a boss takes the hero's; the flags are kept as passed.
    hero().level = 9;
    auto unplaced = game::createEnemyGuardian(w(), 1200, 400, false, false, std::nullopt);
    EXPECT_EQ(unplaced->level, 9);
    EXPECT_FALSE(unplaced->aggressive);
    EXPECT_FALSE(unplaced->isBoss);
}

struct Stats {
    int power, str, def, gear, maxHealth, xpValue;
    double attackSpeed;
};
void expectStats(const game::EnemyUnit& u, const Stats& s) {
    EXPECT_EQ(u.power, s.power) << u.type;
    EXPECT_EQ(u.str, s.str) << u.type;
    EXPECT_EQ(u.def, s.def) << u.type;
    EXPECT_EQ(u.gear, s.gear) << u.type;
    EXPECT_EQ(u.maxHealth, s.maxHealth) << u.type;
    EXPECT_DOUBLE_EQ(u.health, s.maxHealth) << u.type;
    EXPECT_EQ(u.xpValue, s.xpValue) << u.type;
    EXPECT_DOUBLE_EQ(u.attackSpeed, s.attackSpeed) << u.type;
}

// Hard mode's values come before scaling: the heart keeps its pace, the emperor's gear drops
// below its normal base yet scales higher, and the red medium raises its defence, not its gear.
TEST_F(RosterTest, BossHardModeValuesAreScaledAtTheirScreenLevels) {
    expectStats(*game::createEnemyHeartHoarder(w(), 1200, 400, true, true, 26),
                {61, 59, 48, 49, 1332, 1007, 3500});
    EXPECT_EQ(game::createEnemyEmperor(w(), 1200, 400, true, true, 18)->gear, 37);
    expectStats(*game::createEnemyMediumRed(w(), 1200, 400, true, true, 6),
                {31, 32, 16, 24, 552, 201, 2400});

    w().isHardMode = true;
    expectStats(*game::createEnemyHeartHoarder(w(), 1200, 400, true, true, 26),
                {65, 65, 51, 54, 1435, 1007, 3500});
    EXPECT_EQ(game::createEnemyEmperor(w(), 1200, 400, true, true, 18)->gear, 39);
    expectStats(*game::createEnemyMediumRed(w(), 1200, 400, true, true, 6),
                {33, 36, 21, 26, 595, 201, 2100});
}

// The panda and the dark hunter stand where they are placed: no pace and no patrol square. The
// huge boss is as static and solid, yet it patrols and chases.
TEST_F(RosterTest, TheStandingBossesHaveNoPaceNorPatrolWhileTheStaticHugeOneHasBoth) {
    auto panda = game::createEnemyPanda(w(), 1200, 400, true, true, 20);
    auto hunter = game::createEnemyDarkHunter(w(), 1200, 400, true, true, 17);
    auto huge = game::createEnemyHuge(w(), 1200, 400, true, true, 22);
    for (const auto* u : {panda.get(), hunter.get(), huge.get()}) {
        EXPECT_EQ(platform::physics().bodyType(*u), platform::BodyType::Static) << u->type;
    }
    for (const auto* u : {panda.get(), hunter.get()}) {
        EXPECT_FALSE(u->moveSpeed) << u->type;
        EXPECT_TRUE(u->patrolWaypoints.empty()) << u->type;
    }
    EXPECT_DOUBLE_EQ(huge->moveSpeed.value_or(0), 0.5);
    EXPECT_EQ(huge->patrolWaypoints.size(), 4u);

    // The panda faces left from the start; the others keep the sheet's right-facing frames.
    EXPECT_DOUBLE_EQ(panda->xScale, -1);
    EXPECT_DOUBLE_EQ(hunter->xScale, 1);
}

// The ancient and the Blood King patrol a square half as tall as the others'.
TEST_F(RosterTest, TheAncientAndTheBloodKingPatrolAFlatterSquare) {
    drawLowest();
    for (auto create :
         {game::createEnemyAncient, game::createEnemyBloodKing, game::createEnemyTarnished}) {
        auto u = create(w(), 1200, 400, true, true, 15);
        const double halfHeight = u->type == game::UnitType::tarnished ? 20 : 10;
        ASSERT_EQ(u->patrolWaypoints.size(), 4u) << u->type;
        EXPECT_DOUBLE_EQ(u->patrolWaypoints[0].x, 1200 - 20 - 10) << u->type;
        EXPECT_DOUBLE_EQ(u->patrolWaypoints[0].y, 400 - halfHeight - 10) << u->type;
        EXPECT_DOUBLE_EQ(u->patrolWaypoints[2].y, 400 + halfHeight - 10) << u->type;
    }
}

const platform::SequenceData* sequenceNamed(const game::ResolvedSheet& sheet,
                                            const std::string& name) {
    auto it = std::find_if(sheet.sequences.begin(), sheet.sequences.end(),
                           [&](const auto& s) { return s.name == name; });
    return it == sheet.sequences.end() ? nullptr : &*it;
}

// Every boss sheet carries what the patrol, the chase and the death play on any unit, and the
// first-fall sequences of the story bosses.
TEST_F(RosterTest, BossSheetsCarryTheSequencesPlayedOutsideTheirMoves) {
    for (const game::SequenceSet& set : game::bossSequenceSets()) {
        auto sheet = game::resolveSequenceSet(set.name);
        EXPECT_EQ(sheet.path, set.path);
        for (const char* name : {"idle", "right", "left", "up", "down", "death"}) {
            EXPECT_TRUE(sequenceNamed(sheet, name)) << set.name << " lacks " << name;
        }
        ASSERT_TRUE(sequenceNamed(sheet, "death")) << set.name;
        EXPECT_EQ(sequenceNamed(sheet, "death")->loopCount, game::kOnce) << set.name;
    }
    EXPECT_TRUE(sequenceNamed(game::resolveSequenceSet("bloodKing"), "beat"));

    // The heart's heartbeat and the green medium's double strike are frame lists.
    auto heart = game::resolveSequenceSet("hoarder");
    ASSERT_TRUE(sequenceNamed(heart, "beat"));
    EXPECT_EQ(sequenceNamed(heart, "beat")->frames,
              (std::vector<int>{113, 114, 115, 116, 117, 118, 117, 116, 117, 118}));
    auto green = game::resolveSequenceSet("medium");
    ASSERT_TRUE(sequenceNamed(green, "attack2"));
    EXPECT_EQ(sequenceNamed(green, "attack2")->frames.size(), 14u);
    EXPECT_EQ(green.sheet.frameWidth, 49);
    EXPECT_EQ(sequenceNamed(green, "slam")->start, 41);
    // The red medium shares the layout but not the double strike.
    EXPECT_FALSE(sequenceNamed(game::resolveSequenceSet("mediumRed"), "attack2"));

    // The ancient idles on its walk frames; its spin runs five times.
    auto ancient = game::resolveSequenceSet("ancient");
    EXPECT_EQ(sequenceNamed(ancient, "idle")->start, 15);
    EXPECT_EQ(sequenceNamed(ancient, "spin")->loopCount, 5);
}

}  // namespace
