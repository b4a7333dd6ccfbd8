// The rocky camp north of the hub, with the green-ring puzzle.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {740, 1060, 290, 10}, .toStage = 2, .heroY = 60, .robotY = 70},
    {.area = {0, 280, 10, 180},
     .toStage = 6,
     .heroX = 1560,
     .heroY = 350,
     .robotX = 1550,
     .robotY = 340},
    {.area = {1610, 280, 10, 200},
     .toStage = 8,
     .heroX = 50,
     .heroY = 380,
     .robotX = 60,
     .robotY = 370},
};

constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyMinionDark", {180, 850}, MapPoint{220, 820}, 1000},
    {"createEnemyMinionDark", {350, 880}},
};
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies, kWaveUnits}};

}  // namespace

constexpr ScreenDef kMapCenterUp{
    .stage = 5,
    .builder = "buildMapCenterUp",
    .mapName = "mapCenterUp",
    .stem = "mapCenterUp",
    .word = "five",
    .music = "lurking",
    .module = "roofCenterUp",
    .secondRoof = true,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 6,
              .baseUntilBeaten = "warlock",
              .baseOnceBeaten = 8,
              .bloodMoonOnceBeaten = "warlock"},
    .waves = kWaves};

}  // namespace game
