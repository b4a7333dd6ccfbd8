#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/screens/constructor_table.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/world_graph.hpp"

namespace {

using game::ScreenDef;

const ScreenDef& def(int stage) {
    return *game::gameScreenDef(stage);
}

// Stages in order, each named once; the underground is 21 to 26, and the sixteen surface screens
// with painted walls read the module named after their image stem ("roof" + the stem without its
// leading "map"), so that no screen loads another's walls.
TEST(ScreenRegistry, HoldsTheTwentySixScreensEachWithItsOwnNamesAndWalls) {
    ASSERT_EQ(game::screenDefs().size(), 26u);
    std::set<std::string_view> names, words;
    for (int n = 1; n <= 26; ++n) {
        SCOPED_TRACE(n);
        const ScreenDef& d = def(n);
        EXPECT_EQ(d.stage, n);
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
    EXPECT_EQ(game::gameScreenDef(0), nullptr);
    EXPECT_EQ(game::gameScreenDef(27), nullptr);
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
    for (const auto& [stage, targets] : graph) {
        std::multiset<int> got;
        for (const game::ExitRow& e : def(stage).exits) got.insert(e.toStage);
        EXPECT_EQ(got, targets) << "stage " << stage;
    }
}

// Every way out has a way back, and puts the hero on the map beside it, clear of the exits
// there (an arrival on an exit would take him straight back).
TEST(WorldGraph, EveryExitHasAWayBackAndArrivesClearOfTheExitsThere) {
    for (const ScreenDef* from : game::screenDefs()) {
        for (const game::ExitRow& e : from->exits) {
            SCOPED_TRACE(std::to_string(from->stage) + " to " + std::to_string(e.toStage));
            ASSERT_NE(game::gameScreenDef(e.toStage), nullptr);
            const ScreenDef& to = def(e.toStage);
            EXPECT_TRUE(std::any_of(to.exits.begin(), to.exits.end(), [&](const game::ExitRow& b) {
                return b.toStage == from->stage;
            }));
            // An exit sets the coordinate across its edge at least.
            EXPECT_TRUE(e.heroX || e.heroY);
            EXPECT_EQ(e.heroX.has_value(), e.robotX.has_value());
            EXPECT_EQ(e.heroY.has_value(), e.robotY.has_value());
            const game::MapPoint at = game::entryPoint(e);
            EXPECT_TRUE(at.x > 0 && at.x < to.width && at.y > 0 && at.y < to.height)
                << at.x << ", " << at.y;
            for (const game::ExitRow& there : to.exits) {
                EXPECT_FALSE(game::nearRect(there.area, at.x, at.y, 10))
                    << "arrives on the exit to " << there.toStage;
            }
        }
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

// Every constructor a screen names is one the game has, of the kind the row places: a misspelt
// name would leave its enemy or prop out without a word at build time.
TEST(ScreenRows, EveryConstructorAScreenNamesExistsAsTheKindItsRowPlaces) {
    using Kind = game::Constructor::Kind;
    auto expect = [](std::string_view name, Kind kind, int stage) {
        EXPECT_EQ(game::resolveConstructor(name).kind, kind) << name << " on stage " << stage;
    };
    for (const ScreenDef* d : game::screenDefs()) {
        const int s = d->stage;
        for (auto rows : {d->bloodMoonGuards, d->enemies, d->townspeople, d->animals}) {
            for (const game::UnitSpot& u : rows) expect(u.constructor, Kind::unit, s);
        }
        for (auto rows : {d->keyItems, d->props}) {
            for (const game::PropSpot& p : rows) expect(p.constructor, Kind::prop, s);
        }
        for (const game::CampRow& c : d->camps) {
            expect(c.tent.constructor, Kind::prop, s);
            if (!c.chest.constructor.empty()) expect(c.chest.constructor, Kind::prop, s);
            for (const game::UnitSpot& u : c.guards) expect(u.constructor, Kind::unit, s);
        }
        for (const game::BundleSpot& b : d->bundles) {
            EXPECT_TRUE(game::resolveConstructor(b.bundle).kind == Kind::bundle ||
                        game::resolveConstructor(b.bundle).kind == Kind::prop)
                << b.bundle << " on stage " << s;
        }
        for (const game::ScatterSpot& r : d->scattered) {
            EXPECT_NE(game::resolveConstructor(r.constructor).kind, Kind::none) << r.constructor;
        }
        for (const game::GateRow& g : d->gates) {
            expect(g.constructor, Kind::prop, s);
            for (const game::PropSpot& p : g.extras) expect(p.constructor, Kind::prop, s);
        }
        for (const game::WaveRow& wave : d->waves) {
            for (const game::WaveUnit& u : wave.units) expect(u.constructor, Kind::unit, s);
        }
        if (d->boss) expect(d->boss->constructor, Kind::unit, s);
    }
    // The table knows the three kinds by their names, and nothing else.
    expect("createEnemyGuard", Kind::unit, 0);
    expect("createBgTree1", Kind::prop, 0);
    expect("createGrassBundles", Kind::bundle, 0);
    expect("createEnemyNobody", Kind::none, 0);
}

}  // namespace
