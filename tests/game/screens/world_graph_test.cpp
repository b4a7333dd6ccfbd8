#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/save_record.hpp"
#include "game/core/stage_numbers.hpp"
#include "game/screens/screen_registry.hpp"

namespace {

using game::ScreenDef;

const ScreenDef& def(int stage) {
    return *game::gameScreenDef(stage);
}

// Stages in order from the first to the last, each named once; the underground is 21 on, and the
// surface screens with painted walls (1 to 16) read the module named after their image stem
// ("roof" + the stem without its leading "map"), so that no screen loads another's walls.
TEST(ScreenRegistry, HoldsEveryStageInOrderEachWithItsOwnNamesAndWalls) {
    const auto defs = game::screenDefs();
    ASSERT_EQ(static_cast<int>(defs.size()), game::kLastScreen - game::kFirstScreen + 1);
    std::set<std::string_view> names, words;
    for (int n = game::kFirstScreen; n <= game::kLastScreen; ++n) {
        SCOPED_TRACE(n);
        const ScreenDef& d = def(n);
        EXPECT_EQ(&d, defs[static_cast<std::size_t>(n - game::kFirstScreen)]);
        EXPECT_EQ(d.stage, n);
        EXPECT_EQ(d.word, game::numberWord(n));
        EXPECT_TRUE(names.insert(d.mapName).second);
        EXPECT_TRUE(words.insert(d.word).second);
        EXPECT_EQ(d.underGround, n >= 21);
        EXPECT_EQ(d.walls == game::WallForm::module, n <= 16);
        if (d.walls == game::WallForm::module) {
            EXPECT_EQ(d.module, "roof" + std::string(d.stem.substr(3)));
        }
        EXPECT_EQ(d.builder, "build" +
                                 std::string(1, static_cast<char>(std::toupper(d.mapName[0]))) +
                                 std::string(d.mapName.substr(1)));
    }
    EXPECT_EQ(game::gameScreenDef(game::kFirstScreen - 1), nullptr);
    EXPECT_EQ(game::gameScreenDef(game::kLastScreen + 1), nullptr);
    EXPECT_EQ(def(2).stem, "mapCenter");  // the hub's images are not named after its mapName
}

// The map of the world: where each screen's exits lead (two exits may lead to the same screen).
TEST(WorldGraph, EachScreensExitsLeadWhereTheMapSays) {
    const std::map<int, std::multiset<int>> graph = {
        {1, {2, 20, 7, 22}},
        {2, {1, 5, 4, 3, 3}},
        {3, {2, 2}},
        {4, {2, 10, 9, 24}},
        {5, {2, 6, 8}},
        {6, {13, 5, 18}},
        {7, {1}},
        {8, {5, 15, 24}},
        {9, {4}},
        {10, {4, 11, 11, 12}},
        {11, {10, 10}},
        {12, {16, 10, 24}},
        {13, {6, 14, 14, 21}},
        {14, {13, 13, 15, 15}},
        {15, {8, 14, 14}},
        {16, {12}},
        {17, {25}},
        {18, {6, 19}},
        {19, {26, 18}},
        {20, {1}},
        {21, {22, 13, 26}},
        {22, {1, 21, 25, 23}},
        {23, {22, 24}},
        {24, {8, 12, 4, 23}},
        {25, {17, 22}},
        {26, {19, 21}},
    };
    // Every screen of the registry is on the map, and no other.
    ASSERT_EQ(graph.size(), game::screenDefs().size());
    for (const auto& [stage, targets] : graph) {
        ASSERT_NE(game::gameScreenDef(stage), nullptr) << "stage " << stage;
        std::multiset<int> got;
        for (const game::ExitRow& e : def(stage).exits) got.insert(e.toStage);
        EXPECT_EQ(got, targets) << "stage " << stage;
    }
}

// The loading scene skips its advert on exactly the ways between the surface and the
// underground that set `isUnderGround`; the other dungeon entrances do not.
TEST(WorldGraph, OnlyTheHolesAndTheirWaysBackSetIsUnderGround) {
    std::set<std::pair<int, int>> setting;
    for (const ScreenDef* d : game::screenDefs()) {
        for (const game::ExitRow& e : d->exits) {
            if (e.setsUnderGround) setting.insert({d->stage, e.toStage});
        }
    }
    const std::set<std::pair<int, int>> expected = {{1, 22}, {4, 24}, {8, 24},  {22, 1},
                                                    {24, 4}, {24, 8}, {21, 26}, {26, 21}};
    EXPECT_EQ(setting, expected);
}

}  // namespace
