// The bosses' rows: every turn names a move that some file builds (or its boss is still to
// come), the story bosses and only they carry a story part, every boss of the roster has its
// row, every wind-up pose is on the boss's sheet, and the turn order of every boss, in and out
// of phase 2, is the one its fight is designed to have.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/core/save_record.hpp"
#include "game/records/fight_state.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/random.hpp"

namespace {

using boss_test::BossTest;
using game::BossRow;
using game::BossTurn;

// The bosses whose own moves are still to be written: their turns may name a move that no file
// builds yet. Take a boss off as its moves land; once a boss is off the list (and once the list
// is empty, for all of them) a turn naming a move without a body fails this test.
// clang-format off
const std::set<std::string_view> kBossesStillToCome = {
};
// clang-format on

TEST(BossRows, EveryTurnNamesAMoveThatIsBuiltUnlessItsBossIsStillToCome) {
    std::set<std::string_view> types;
    for (const BossRow* row : game::everyBossRow()) {
        SCOPED_TRACE(std::string(row->type));
        EXPECT_TRUE(types.insert(row->type).second) << "two rows for one type";
        EXPECT_EQ(game::bossRowOf(row->type), row);
        EXPECT_FALSE(row->turns.empty());
        std::vector<std::string> unbuilt;
        for (const BossTurn& turn : row->turns) {
            const std::string_view name = game::moveName(turn.move);
            ASSERT_NE(name, "?") << "a move id without a name";
            if (game::findMove(*row, turn.move)) continue;
            if (std::find(unbuilt.begin(), unbuilt.end(), name) == unbuilt.end()) {
                unbuilt.emplace_back(name);
            }
        }
        const bool toCome = kBossesStillToCome.count(row->type) > 0;
        if (!toCome) {
            EXPECT_TRUE(unbuilt.empty())
                << "its turns name moves with no body: " << unbuilt.front();
        } else {
            EXPECT_FALSE(unbuilt.empty()) << "all its moves are built: take it off the list";
            std::cout << "still to come, " << row->type << ":";
            for (const auto& n : unbuilt) std::cout << " " << n;
            std::cout << "\n";
        }
        // A move the row builds is one its turns start, and it is built once.
        std::set<game::MoveId> own;
        for (const game::MoveEntry& m : row->moves) {
            EXPECT_TRUE(own.insert(m.id).second) << game::moveName(m.id) << " built twice";
            EXPECT_TRUE(std::any_of(row->turns.begin(), row->turns.end(),
                                    [&](const BossTurn& t) { return t.move == m.id; }))
                << game::moveName(m.id) << " is built but no turn starts it";
        }
    }
    EXPECT_EQ(types.size(), boss_test::bossConstructors().size());
}

// The bosses whose fight the story interrupts, each with its story counter and its place in the
// order the closing of a scene attends to them. No other boss has a story part.
TEST(BossRows, TheThreeStoryBossesAndNoOthersHaveAStoryPart) {
    const struct {
        std::string_view type;
        game::UnitType unit;
        const char* counter;
        std::size_t slot;
    } kStoryBosses[] = {
        {"bloodKing", game::UnitType::bloodKing, "bloodkingStory", game::kBloodKingSlot},
        {"scavenger", game::UnitType::scavenger, "scavengerStory", game::kScavengerSlot},
        {"heart", game::UnitType::heart, "hearthhoarderStory", game::kHeartSlot},
    };
    std::size_t found = 0;
    for (const BossRow* row : game::everyBossRow()) {
        SCOPED_TRACE(std::string(row->type));
        const auto* story = std::find_if(std::begin(kStoryBosses), std::end(kStoryBosses),
                                         [row](const auto& s) { return s.type == row->type; });
        if (story == std::end(kStoryBosses)) {
            EXPECT_EQ(row->story, nullptr) << "a story part on a boss the story never stops";
            continue;
        }
        ++found;
        ASSERT_NE(row->story, nullptr);
        EXPECT_EQ(row->story->type, story->unit);
        EXPECT_STREQ(row->story->counter, story->counter);
        EXPECT_EQ(row->story->slot, story->slot);
    }
    EXPECT_EQ(found, std::size(kStoryBosses));
    // One part a slot, and one slot a binding of the fight.
    ASSERT_EQ(game::storyBosses().size(), game::kStoryBossCount);
    for (std::size_t slot = 0; slot < game::kStoryBossCount; ++slot) {
        EXPECT_EQ(game::storyBosses()[slot].get().slot, slot);
    }
    // The roster places each story boss from a row whose type is its story part's.
    for (const game::EnemyRow& enemyRow : game::bossRows()) {
        if (enemyRow.bossRow && enemyRow.bossRow->story) {
            EXPECT_EQ(enemyRow.bossRow->story->type, enemyRow.type);
        }
    }
}

class BossRowTest : public BossTest {};

// Every boss the roster places has a row, and every pose its wind-ups show is on its sheet.
TEST_F(BossRowTest, EveryBossOfTheRosterHasARowWhoseWindUpPosesItsSheetHas) {
    for (const auto& [type, constructor] : boss_test::bossConstructors()) {
        SCOPED_TRACE(std::string(type));
        const BossRow* row = game::bossRowOf(type);
        ASSERT_NE(row, nullptr);
        auto b = boss(type, 150);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(game::bossRowOf(*b), row) << "the unit reaches its row through its roster row";
        for (const char* facing : {"right", "left", "up", "down"}) {
            b->facing = *game::facingNamed(facing);
            for (const BossTurn& turn : row->turns) {
                if (!turn.windUp.sequence) continue;
                std::string pose = turn.windUp.sequence;
                if (turn.windUp.byFacing) pose += std::string("_") + facing;
                EXPECT_TRUE(b->hasSequence(pose)) << pose;
            }
        }
        b->removeSelf();
    }
    for (const game::EnemyRow& enemyRow : game::bossRows()) {
        EXPECT_NE(enemyRow.bossRow, nullptr) << game::unitTypeName(enemyRow.type);
    }
}

// A boss is its roster row, its boss row and its file: a new game's record has its key (the one
// its death clears), and its gift is an item of the catalogue that neither blinks out nor goes
// with its screen, since the boss never comes back. Every key of that record but the ones kept
// for the file only is a boss of the roster.
TEST(BossRows, ANewGameKnowsEveryBossAndEachLeavesAGiftThatLastsTillTaken) {
    const nlohmann::json& record = game::defaultGameDataJson().at("boss");
    std::set<std::string> types;
    for (const game::EnemyRow* enemyRow : game::rosterRows()) {
        const game::EnemyRow* placed = enemyRow->bossRow ? enemyRow : enemyRow->bossForm;
        if (!placed || !placed->bossRow) continue;
        const BossRow& row = *placed->bossRow;
        const std::string type(row.type);
        SCOPED_TRACE(type);
        types.insert(type);
        EXPECT_EQ(type, game::unitTypeName(placed->type)) << "its boss row is another type's";
        EXPECT_EQ(record.value(type, false), true) << "no key in a new game's boss record";
        ASSERT_NE(row.reward.item, nullptr) << "no gift";
        const game::ItemInfo gift = game::itemInfo(row.reward.item);
        EXPECT_NE(gift.key, nullptr) << row.reward.item << " is no item of the catalogue";
        EXPECT_FALSE(gift.row->expires) << row.reward.item << " blinks out";
        EXPECT_TRUE(gift.row->takenAlongWhenLeft) << row.reward.item << " goes with its screen";
    }
    for (const auto& [key, alive] : record.items()) {
        if (key.starts_with("extraBoss")) continue;  // kept for the file only
        EXPECT_EQ(types.count(key), 1u)
            << key << " of a new game's record is no boss of the roster";
    }
}

// A turn as the test names it: the move without its "boss", then the arguments it would start
// with now.
std::string described(const game::World& w, const game::EnemyUnit& boss, const BossTurn* turn) {
    if (!turn) return "-";
    std::string s(game::moveName(turn->move).substr(4));
    const game::MoveArgs& args = game::turnArgs(w, boss, *turn);
    if (args.count) s += " x" + std::to_string(args.count);
    if (args.interval) s += " @" + std::to_string(static_cast<int>(args.interval));
    if (args.variant != game::Variant::none)
        s += " " + std::string(game::variantName(args.variant));
    if (args.flag) s += " +";
    return s;
}

struct Order {
    const char* type;
    bool phase2;
    std::vector<std::string> turns;  // from the first turn on
};

// Outside phase 2 and in it (from its first turn), with every one-time flag still clear, in
// normal mode and with every coin showing 1: the turns of two cycles and the start of a third.
const Order kOrders[] = {
    {"heart",
     false,
     {"HeartOpeningSlam", "HeartDoubleSlash", "HeartDoubleSlash", "HeartSummonMinions ghoul",
      "SlideAttack", "HeartDoubleSlash", "SlamBurn", "HeartDoubleSlash", "HeartDoubleSlash",
      "HeartSummonMinions ghoul", "SlideAttack", "HeartDoubleSlash", "SlamBurn",
      "HeartDoubleSlash"}},
    {"heart",
     true,
     {"HeartOpeningSlam", "HeartDoubleSlash", "SlamBurn +", "HeartSummonMinions spitter",
      "SlideAttack", "HeartSliceVolley", "HeartVanishStory", "HeartDoubleSlash", "SlamBurn +",
      "HeartSummonMinions spitter", "SlideAttack", "HeartSliceVolley", "HeartVanishStory"}},
    {"panda",
     false,
     {"PandaPunchOrFireworks", "PandaPunchOrFireworks", "PandaPunchOrFireworks", "PandaBombRain x3",
      "PandaMagicSpray", "PandaPunchOrFireworks"}},
    {"panda",
     true,
     {"PandaMagicSpray", "PandaShield", "PandaMagicSpray", "PandaBombRain x5", "PandaShield",
      "PandaMagicSpray"}},
    {"darkHunter",
     false,
     {"DarkHunterBeamOrArrowBomb", "DarkHunterBeamOrArrowBomb", "DarkHunterArrowVolley",
      "LaunchMissile", "DarkHunterBeamOrArrowBomb", "DarkHunterBeamOrArrowBomb"}},
    {"darkHunter",
     true,
     {"DarkHunterSummonTank", "DarkHunterArrowVolley", "DarkHunterArrowBombs",
      "DarkHunterDoubleMissile", "DarkHunterBeamOrArrowBomb", "DarkHunterSummonTank"}},
    {"tarnished",
     false,
     {"LaunchMissile", "TarnishedBeamWave", "TarnishedSpitOrMissile", "TarnishedSpitOrMissile",
      "TarnishedSpitOrMissile", "LaunchMissile", "LaunchMissile"}},
    {"tarnished",
     true,
     {"TarnishedJumpMissiles", "TarnishedBeamWave", "TarnishedJumpSlam", "TarnishedBeamWave",
      "TarnishedJumpMissiles", "Heal", "TarnishedJumpMissiles"}},
    {"bloodKing",
     false,
     {"BloodKingShadowSlash", "BloodKingShadowSlash", "BloodKingDashSlash", "BloodKingShadowSlash",
      "BloodKingShadowSlash", "BloodKingDashSlash", "BloodKingShadowSlash"}},
    {"bloodKing",
     true,
     {"BloodKingShadowSlash", "BloodKingGeysers x2", "BloodKingDashSlash", "BloodKingGeysers x2",
      "BloodKingTeleportStrike", "Heal", "BloodKingShadowSlash"}},
    {"emperor",
     false,
     {"EmperorBeamUp", "EmperorDashStrike attack", "EmperorBeamUp", "EmperorDashStrike electricity",
      "EmperorBeamUp x2", "EmperorBeamUp"}},
    {"emperor",
     true,
     {"EmperorDashStrike stomp", "EmperorBeamUp x3", "EmperorBeamUp x4 simultaneous",
      "EmperorDashStrike electricity", "Heal", "EmperorDashStrike stomp"}},
    {"scavenger",
     false,
     {"MultiShot x2 @200", "ScavengerGrenadeThrow x2", "ScavengerDashBomb", "MultiShot x2 @230",
      "ScavengerGrenadeThrow x2", "MultiShot x2 @200"}},
    {"scavenger",
     true,
     {"ScavengerDashBomb", "ScavengerLaserBurst", "ScavengerBuffDash", "ScavengerDashBomb",
      "ScavengerBuffDash", "ScavengerDashBomb"}},
    {"ancient",
     false,
     {"AncientFlameOrRocks", "AncientFlameOrRocks x2", "AncientFlameOrRocks x2",
      "AncientBeamDownWave", "AncientFlameOrRocks x2", "AncientFlameOrRocks"}},
    {"ancient",
     true,
     {"AncientRockHands", "AncientSpinDash", "AncientRockHands", "AncientBeamDownWave", "Heal",
      "AncientRockHands"}},
    {"caged",
     false,
     {"CagedSlashOrShock", "CagedSlashOrShock", "CagedSummonSpiders x1", "CagedElectricCage",
      "CagedSlashOrShock", "CagedElectricCage", "CagedSlashOrShock"}},
    {"caged",
     true,
     {"CagedSlashOrShock", "CagedCageHeal", "CagedSummonSpiders x2", "CagedCageHeal",
      "CagedSlashOrShock", "CagedSummonSpiders x2", "CagedSlashOrShock"}},
    {"warlock",
     false,
     {"WarlockBoneBullets x1 @250", "WarlockBoneBullets x1 @250", "Eruptions simultaneous",
      "WarlockBoneBullets x1 @300", "Eruptions simultaneous", "WarlockBoneBullets x1 @250"}},
    {"warlock",
     true,
     {"BoneChase", "BoneChase", "BoneChase", "BoneChase", "BoneChase", "BoneChase"}},
    {"guardian",
     false,
     {"Beam ring", "Beam ring", "Beam beam", "BeamDown", "BeamDown", "Beam ring"}},
    {"guardian",
     true,
     {"GuardianTeleportBarrage", "GuardianTeleportBarrage", "GuardianTeleportBarrage",
      "GuardianTeleportBarrage", "GuardianTeleportBarrage", "GuardianTeleportBarrage"}},
    {"huge",
     false,
     {"HugePunchOrBurstLine", "HugeRockThrow x1", "HugePunchOrBurstLine", "HugePunchOrBurstLine",
      "Eruptions x6 simultaneous", "HugePunchOrBurstLine", "HugePunchOrBurstLine"}},
    // At half health, above its 45%: its sixth turn still punches or bursts.
    {"huge",
     true,
     {"Eruptions x6 sequential", "HugeRockThrow x2", "HugeThrowToad", "HugeRockThrow x2",
      "Eruptions x6 simultaneous", "HugePunchOrBurstLine", "Eruptions x6 sequential"}},
    {"wizard",
     false,
     {"WizardDustOrBalls", "WizardDustOrBalls", "WizardJumpDust", "WizardDustOrBalls",
      "WizardJumpDust", "WizardDustOrBalls"}},
    {"wizard",
     true,
     {"WizardMagicRings x2 @180", "WizardMagicRings x2 @180", "WizardMagicRings x2 @180",
      "WizardMagicRings x2 @180", "WizardMagicRings x2 @180", "WizardMagicRings x2 @180"}},
    // Outside phase 2 its third turn takes the counter back to 0: never a fourth.
    {"medium",
     false,
     {"BurstLine @150", "BurstLine @150", "BurstRing", "BurstLine @150", "BurstLine @150",
      "BurstRing", "BurstLine @150"}},
    {"medium",
     true,
     {"BurstLine @150", "BurstLine @150", "BurstRings", "BurstRings", "BurstLine @100",
      "BurstLine @150", "BurstRings", "BurstRings", "BurstLine @100"}},
    {"mediumGreen",
     false,
     {"BurstLine @120", "MultiShot x2 @200", "BurstRings", "BurstRings", "BurstLine @80",
      "BurstLine @120"}},
    {"mediumGreen",
     true,
     {"BurstLine @120", "MultiShot x3 @150", "Eruptions sequential", "Eruptions sequential", "Heal",
      "MultiShot x3 @150", "Eruptions sequential"}},
    {"ballBoss",
     false,
     {"BallBossChainStrike", "BallBossChainStrike", "BallBossChainStrike", "BallBossChainStrike",
      "BallBossChainStrike", "BallBossChainStrike"}},
    {"ballBoss",
     true,
     {"BallBossChainStrike", "BallBossThrowBall", "BallBossChainStrike", "BallBossChainStrike",
      "BallBossThrowBall", "BallBossChainStrike"}},
};

TEST_F(BossRowTest, EachBossTakesItsTurnsInItsOrderInAndOutOfPhase2) {
    platform::rng().script([](int, int hi) { return hi; });
    for (const Order& order : kOrders) {
        SCOPED_TRACE(testing::Message() << order.type << (order.phase2 ? " in phase 2" : ""));
        auto b = boss(order.type, 150);
        ASSERT_NE(b, nullptr);
        if (order.phase2) b->health = b->maxHealth / 2.0;
        const BossRow& row = *game::bossRowOf(order.type);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < order.turns.size(); ++i) {
            seen.push_back(described(w(), *b, game::nextBossTurn(w(), *b, row)));
        }
        EXPECT_EQ(seen, order.turns);
        EXPECT_EQ(b->phase2, order.phase2);
        b->removeSelf();
    }
}

// The rows guarded by a one-time flag run until the flag is set and never again; the huge heals
// and throws its toad at its sixth turn only at or below 45% of its health.
TEST_F(BossRowTest, OneTimeRowsGiveWayOnceTheirFlagIsSet) {
    auto next = [this](game::EnemyUnit& b) {
        return described(w(), b, game::nextBossTurn(w(), b, *game::bossRowOf(b)));
    };
    auto heart = boss("heart", 150);
    heart->health = heart->maxHealth / 2.0;
    heart->attackKind = 6;
    EXPECT_EQ(next(*heart), "HeartVanishStory");
    heart->bossState.alreadyStory = true;
    heart->attackKind = 6;
    EXPECT_EQ(next(*heart), "Heal");
    heart->bossState.alreadyHealed = true;
    heart->attackKind = 6;
    EXPECT_EQ(next(*heart), "Heal");  // the second heal, while at half health or below
    heart->health = heart->maxHealth * 0.6;
    heart->attackKind = 6;
    EXPECT_EQ(next(*heart), "SlamBurn +");
    EXPECT_TRUE(heart->phase2);  // healed above half, still in phase 2

    auto panda = boss("panda", 150);
    panda->health = panda->maxHealth / 2.0;
    panda->attackKind = 1;
    EXPECT_EQ(next(*panda), "PandaShield");
    panda->shielded = true;
    panda->attackKind = 1;
    EXPECT_EQ(next(*panda), "PandaFireworks");

    auto hunter = boss("darkHunter", 150);
    hunter->health = hunter->maxHealth / 2.0;
    hunter->bossState.oneMini = true;
    EXPECT_EQ(next(*hunter), "DarkHunterBeamOrArrowBomb");  // its tank still lives

    auto warlock = boss("warlock", 150);
    warlock->health = warlock->maxHealth / 2.0;
    warlock->bossState.boneChaseUsed = true;
    EXPECT_EQ(next(*warlock), "WarlockBoneBullets x1 @250");

    auto huge = boss("huge", 150);
    huge->health = huge->maxHealth * 0.45;
    huge->attackKind = 5;
    EXPECT_EQ(next(*huge), "Heal");
    huge->bossState.alreadyHealed = true;
    huge->attackKind = 5;
    EXPECT_EQ(next(*huge), "HugeThrowToad");
}

// Hard mode, read as the row is tried: the emperor's stomp, the guardian's coin, the huge's toad.
TEST_F(BossRowTest, HardModeChangesTheRowsThatAskForIt) {
    w().isHardMode = true;
    int coin = 0;
    platform::rng().script([&coin](int, int) { return coin; });
    auto next = [this](game::EnemyUnit& b, int k) {
        b.attackKind = k - 1;
        return described(w(), b, game::nextBossTurn(w(), b, *game::bossRowOf(b)));
    };
    auto emperor = boss("emperor", 150);
    EXPECT_EQ(next(*emperor, 4), "EmperorDashStrike stomp");
    auto guardian = boss("guardian", 150);
    EXPECT_EQ(next(*guardian, 5), "BeamDown");
    coin = 1;
    EXPECT_EQ(next(*guardian, 5), "Beam beam");
    auto huge = boss("huge", 150);
    huge->health = huge->maxHealth / 2.0;
    coin = 0;
    EXPECT_EQ(next(*huge, 3), "HugeThrowToad");  // whatever the coin
    w().isHardMode = false;
    EXPECT_EQ(next(*huge, 3), "HugeRockThrow x1");
    EXPECT_EQ(next(*emperor, 4), "EmperorDashStrike electricity");
    EXPECT_EQ(next(*guardian, 5), "BeamDown");
}

}  // namespace
