#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/core/save_record.hpp"
#include "game/screens/blood_moon.hpp"
#include "game/screens/level_base.hpp"
#include "game/screens/scatter.hpp"
#include "game/screens/screen_registry.hpp"
#include "platform/core/random.hpp"
#include "support/harness.hpp"

// The rules the dispatch and the builder read from a screen's def: whether the blood moon comes,
// the level base, and the scatter of the places the screens leave to us.
namespace {

game::GameData withBeaten(std::initializer_list<const char*> bosses) {
    game::GameData r = game::makeDefaultGameData();
    for (const char* b : bosses) r.set("boss", b, false);
    return r;
}

// Every draw of the generator comes out as `value`; the ranges asked for are kept.
struct ScriptedDraws {
    explicit ScriptedDraws(int value) {
        platform::rng().script([this, value](int lo, int hi) {
            asked.emplace_back(lo, hi);
            return value;
        });
    }
    ~ScriptedDraws() { platform::rng().seed(1); }
    std::vector<std::pair<int, int>> asked;
};

class ScreenRules : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(ScreenRules, TheBloodMoonComesByEachScreensTest) {
    struct Case {
        int stage;
        std::initializer_list<const char*> beaten;
        int draw;
        bool starts;
        int drawsTo;  // the range 0..drawsTo asked for, or -1 for no draw
    };
    const Case cases[] = {
        // The far east has it on every visit, whatever the bosses.
        {12, {}, 0, true, -1},
        {16, {}, 0, true, -1},
        // Once the Blood King is beaten, on every visit.
        {1, {}, 1, false, -1},
        {1, {"bloodKing"}, 0, true, -1},
        {20, {"bloodKing"}, 0, true, -1},
        // After the Huge boss always; before, by a draw once the named bosses are beaten.
        {3, {"huge"}, 0, true, -1},
        {3, {"bloodKing"}, 1, true, 1},
        {3, {"bloodKing"}, 0, false, 1},
        {3, {}, 1, false, -1},
        {4, {"bloodKing"}, 1, false, -1},  // the Tarnished too
        {4, {"bloodKing", "tarnished"}, 1, true, 1},
        {7, {"bloodKing", "emperor"}, 1, true, 2},
        {17, {"bloodKing", "scavenger"}, 2, false, 2},
        // Stage 18 only after the Huge boss.
        {18, {"bloodKing", "tarnished"}, 1, false, -1},
        {18, {"huge"}, 0, true, -1},
        // Never, whatever is beaten.
        {2, {"huge", "bloodKing"}, 1, false, -1},
        {6, {"huge", "bloodKing"}, 1, false, -1},
        {19, {"huge", "bloodKing"}, 1, false, -1},
        {24, {"huge", "bloodKing"}, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " draw " + std::to_string(c.draw));
        ScriptedDraws draws(c.draw);
        EXPECT_EQ(
            game::bloodMoonStarts(game::gameScreenDef(c.stage)->bloodMoon, withBeaten(c.beaten)),
            c.starts);
        if (c.drawsTo < 0) {
            EXPECT_TRUE(draws.asked.empty());
        } else {
            EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{0, c.drawsTo}}));
        }
    }
}

TEST_F(ScreenRules, TheLevelBaseFollowsTheBossesAndTheBloodMoon) {
    struct Case {
        int stage;
        std::initializer_list<const char*> beaten;
        bool bloodMoon;
        int level;
        bool guards;
    };
    constexpr int kHero = 23;
    const Case cases[] = {
        {1, {}, false, 4, false},
        // The Caged boss alive: the blood moon leaves the base and brings no guards.
        {1, {"bloodKing"}, true, 4, false},
        {1, {"caged"}, false, 10, false},
        {1, {"caged", "bloodKing"}, true, kHero, true},
        {5, {}, false, 6, false},
        {5, {"warlock"}, false, 8, false},
        {5, {"warlock"}, true, kHero, true},
        {4, {}, true, 15, false},
        {4, {"tarnished"}, true, kHero, true},
        {3, {}, true, kHero, true},
        {6, {"warlock"}, false, 10, false},
        {12, {}, true, kHero, true},
        {23, {}, false, kHero, false},
        {26, {}, false, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const game::LevelBase base = game::levelBase(game::gameScreenDef(c.stage)->level,
                                                     withBeaten(c.beaten), c.bloodMoon, kHero);
        EXPECT_EQ(base.level, c.level);
        EXPECT_EQ(base.bloodMoonGuards, c.guards);
    }
}

TEST_F(ScreenRules, APlacedLevelIsTheBasePlusItsOwnDrawOrAsWritten) {
    ScriptedDraws draws(2);
    EXPECT_EQ(game::placedLevel(game::base(0, 2), 9), 11);
    EXPECT_EQ(game::placedLevel(game::base(), 9), 9);  // no range, no draw
    EXPECT_EQ(game::placedLevel(game::fixedLevel(1), 9), 1);
    EXPECT_EQ(game::placedLevel(game::noLevel(), 9), std::nullopt);
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

// The scatter puts the same points in the same places on every build, spread out, only where
// the screen says there is room, and never draws on the game's generator.
TEST_F(ScreenRules, TheScatterIsTheSameEveryTimeAndKeepsToOpenGround) {
    const game::MapRect area{100, 100, 600, 400};
    // The left half is blocked.
    auto rightHalf = [](const game::MapPoint& p) { return p.x >= 400; };
    ScriptedDraws draws(0);
    const auto first = game::scatterPoints(20, area, 7, rightHalf);
    ASSERT_EQ(first.size(), 20u);
    const auto again = game::scatterPoints(20, area, 7, rightHalf);
    const auto other = game::scatterPoints(20, area, 8, rightHalf);
    bool moved = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(first[i].x, again[i].x);
        EXPECT_DOUBLE_EQ(first[i].y, again[i].y);
        EXPECT_TRUE(first[i].x >= 400 && first[i].x <= 700 && first[i].y >= 100 &&
                    first[i].y <= 500);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(std::hypot(first[i].x - first[j].x, first[i].y - first[j].y), 24);
        }
        moved = moved || first[i].x != other[i].x;
    }
    EXPECT_TRUE(moved);  // another seed, other places
    EXPECT_TRUE(draws.asked.empty());
    // No room at all gives no points, after a bounded search.
    EXPECT_TRUE(
        game::scatterPoints(5, area, 7, [](const game::MapPoint&) { return false; }).empty());
}

}  // namespace
