/*
 * Runs the row checks over every def the registry holds, turning each fault line into one test
 * failure, and then plays each wave row in a live world. The checks that need ground or reach
 * share one Atlas, while the constructor, save-key and boss checks read the defs alone. Placement
 * and seal faults are gathered over all screens before the known quirks are taken out. The wave
 * test compares the units in the world before and after a wave is sent, then runs the clock to see
 * where their glides end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/records/enemy_unit.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/screen_rows_fixture.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/screens/waves.hpp"

// The game's screens walked row by row: every fault is named by its stage and its row, on every
// screen the registry holds, so a screen filled in later passes the same net.
namespace screens_test {
namespace {

using game::ScreenDef;

// ADD_FAILURE does not end the test, so one run lists all the faults of all the screens; an empty
// list passes.
void expectNone(const std::vector<std::string>& faults) {
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Built on first use and then shared by the tests that need it, so the screens' ground is laid out
// once. The Atlas keeps a span of the defs, not a copy, so the registry's list must live as long
// as this static.
const Atlas& gameAtlas() {
    static const Atlas atlas(game::screenDefs());
    return atlas;
}

// What the screens' own design holds: points the screen places on the edge of its map or past it.
constexpr KnownQuirk kPlacementQuirks[] = {
    {2, "gates[1]", "the south posts stand on the map's bottom edge, their bodies above it"},
    {3, "bundles[21]", "one of the grass's thirteen groups grows far east of the map, unseen"},
    {5, "bundles[7]",
     "one of the stick skulls' thirteen groups stands far east of the map, unseen"},
    {9, "gates[0]",
     "the Dark Hunter's last post stands below the map's bottom edge, its body above it"},
    {6, "bundles[26]", "one group of the Warlock's screen's green trees was set far below the map"},
    {11, "boss",
     "the Panda stands on the edge of the lower turned rock of its hollow; it never moves, and the "
     "hero strikes it from the open ground west of it"},
    {19, "bundles[10] createBrownGrassMiniBundles",
     "five of the grass's seventeen points lie below the map's bottom edge, their tufts unseen"},
    {5, "arrival by the way in by exits[1] of stage 6",
     "the way in from stage 6 sets the hero at x 60, where the Guardian's west posts stand; "
     "stage 6 is reached before his fall only round by the screens north and west of it"},
    {24, "keyItems[11]",
     "the last rock across the way down to stage 4 stands on the edge of the wall east of the "
     "passage, half its body in it"},
};

TEST(ScreenRows, EveryConstructorIsInTheTableAsTheKindItsRowPlaces) {
    for (const ScreenDef* def : game::screenDefs()) expectNone(constructorFaults(*def));
}

TEST(ScreenRows, EverySaveKeyIsANewGamesAndEveryBossOneOfTheBossTable) {
    for (const ScreenDef* def : game::screenDefs()) expectNone(saveKeyFaults(*def));
    // Takes the whole list in one call, outside the loop, because a boss placed twice shows only
    // when screens are compared with each other.
    expectNone(bossOnOneScreenFaults(game::screenDefs()));
}

TEST(ScreenRows, EveryExitLeadsToAScreenWithAWayBack) {
    for (const ScreenDef* def : game::screenDefs()) expectNone(worldGraphFaults(*def, gameAtlas()));
}

TEST(ScreenRows, ArrivalsCampfiresAndUnitsStandOnTheMapInOpenGround) {
    std::vector<std::string> faults;
    for (const ScreenDef* def : game::screenDefs()) {
        for (std::string& f : placementFaults(*def, gameAtlas())) faults.push_back(std::move(f));
    }
    // The filter runs once, over the faults of all screens. Run per screen, it would report the
    // quirks of the other screens as matching nothing. A quirk's row is a prefix: "gates[1]"
    // covers "gates[1] createX" but not "gates[10]", as the bracket closes it.
    expectNone(withoutQuirks(std::move(faults), game::screenDefs(), kPlacementQuirks));
}

// Gates that close their passage only together with another gate, or by design close none.
constexpr KnownQuirk kSealQuirks[] = {
    {7, "gates[0]",
     "the emperor's wall closes only the eastern gap; the ridge gate's western posts close the "
     "other until pole tank 5 falls"},
    {5, "gates[0]",
     "the four block posts between the two rocks east of the middle stand on every build and "
     "close nothing: no key opens them"},
    {18, "gates[0]",
     "bone gate 4 closes the way to the north-west only while the south corridor's posts stand "
     "too; the way round by the south is how the hero first reaches its skull head"},
    {18, "gates[1]",
     "the south corridor's posts close the way west only while bone gate 4 stands too; the gate "
     "opens the short way north once the soul is brought"},
    {12, "gates[1]",
     "the dungeon gate closes the mouth beneath the entrance, whose own body (a prop, not a "
     "wall) closes the rest of the way to its exit"},
    {21, "gates[2]",
     "bone gate 1's post leaves the walls a gap to the east wall, which the big bone's body (a "
     "scenery prop the walls do not count) closes"},
    {22, "gates[0]",
     "the post row below the campfire only cuts the short way between the campfire and the "
     "south-west: the cave's eastern passages go round it, past pole tank 11"},
};

TEST(ScreenRows, EveryGateSealsItsPassageWhileItStands) {
    std::vector<std::string> faults;
    for (const ScreenDef* def : game::screenDefs()) {
        for (std::string& f : gateSealFaults(*def, gameAtlas())) faults.push_back(std::move(f));
    }
    // Seal faults have their own quirk list: an entry meant for placement would match nothing here
    // and become a fault itself.
    expectNone(withoutQuirks(std::move(faults), game::screenDefs(), kSealQuirks));
}

// ---- The waves, sent on their own screens

void sendWave(game::World& w, game::Wave wave) {
    switch (wave) {
        case game::Wave::callAdditionalEnemies:
            game::callAdditionalEnemies(w);
            break;
        case game::Wave::callAdditionalEnemies2:
            game::callAdditionalEnemies2(w);
            break;
        case game::Wave::callAdditionalEnemies3:
            game::callAdditionalEnemies3(w);
            break;
    }
}

// Keeps the order of enemyList, which the wave test relies on to pair units with row entries. The
// shared pointers hold the units alive, so the lists taken before and after a wave can be compared
// by identity.
std::vector<std::shared_ptr<game::EnemyUnit>> standing(game::World& w) {
    std::vector<std::shared_ptr<game::EnemyUnit>> out;
    for (const auto& ref : w.screen.enemyList) {
        if (auto u = ref.lock(); u && !u->isRemoved()) out.push_back(u);
    }
    return out;
}

TEST(ScreenRows, EveryWaveSendsTheUnitsItsRowNamesWhereItsRowSays) {
    for (const ScreenDef* def : game::screenDefs()) {
        for (std::size_t i = 0; i < def->waves.size(); ++i) {
            const game::WaveRow& wave = def->waves[i];
            const std::string row = screenName(*def) + ", waves[" + std::to_string(i) + "]";
            WorldRun run;
            // A new world for each wave, so that no unit of an earlier wave is counted. The hero's
            // level is set to 7 here for the level check below.
            enterGameScreen(run, def->stage, WorldRun::record({{"hero", "level", 7}}));
            const auto before = standing(run.w());
            sendWave(run.w(), wave.wave);
            std::vector<std::shared_ptr<game::EnemyUnit>> sent;
            for (const auto& u : standing(run.w())) {
                if (std::find(before.begin(), before.end(), u) == before.end()) sent.push_back(u);
            }
            // Everything below indexes wave.units by the position in sent, so a surplus unit would
            // read past the row's end. The wave is skipped after the failure and the next one
            // still runs.
            if (sent.size() != wave.units.size()) {
                ADD_FAILURE() << row << ": sends " << sent.size() << " of the " << wave.units.size()
                              << " units its row names";
                continue;
            }
            double longest = 0;
            for (std::size_t j = 0; j < sent.size(); ++j) {
                const game::WaveUnit& want = wave.units[j];
                game::EnemyUnit& got = *sent[j];
                const std::string unit =
                    row + ".units[" + std::to_string(j) + "] " + std::string(want.constructor);
                // Compares addresses: the unit must come from the very roster entry its
                // constructor names, and in the row's order.
                EXPECT_EQ(&game::rowOf(got), game::rosterRow(want.constructor))
                    << unit << ": sent a " << game::unitTypeName(got.type);
                EXPECT_TRUE(got.aggressive) << unit;
                EXPECT_EQ(got.level, 7) << unit << ": not at the hero's level";
                // The start point is checked before the clock moves, while no glide has begun to
                // carry the unit away.
                EXPECT_DOUBLE_EQ(got.x, want.from.x) << unit;
                EXPECT_DOUBLE_EQ(got.y, want.from.y) << unit;
                got.state = game::EnemyState::idle;  // no chase: only the glide moves it
                longest = std::max(longest, want.glideMs);
            }
            // One advance covers all the glides: with glides of 400 and 900 ms the clock runs 950
            // ms, the last 50 as slack. Units with shorter glides must stay where they ended.
            run.h.advanceMs(longest + 50);
            for (std::size_t j = 0; j < sent.size(); ++j) {
                const game::WaveUnit& want = wave.units[j];
                // A unit whose row gives no end point must still stand where it started.
                const game::MapPoint end = want.to.value_or(want.from);
                // The distance must be under 2: an end 1 off on both axes (about 1.41) passes, one
                // 2 off on a single axis fails.
                EXPECT_LT(std::hypot(sent[j]->x - end.x, sent[j]->y - end.y), 2)
                    << row << ".units[" << j << "] " << want.constructor << ": at (" << sent[j]->x
                    << ", " << sent[j]->y << ") after its glide, not at (" << end.x << ", " << end.y
                    << ")";
            }
        }
    }
}

}  // namespace
}  // namespace screens_test
