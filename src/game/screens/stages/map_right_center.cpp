// East of the hub: the Tarnished's arena between two long walls, and a dungeon entrance in the
// north-east.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {702, 396, 468, 38}, .isMapObject2 = true},
    {.area = {702, 721, 468, 38}, .isMapObject2 = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 380, 10, 220}, .toStage = 2, .heroX = 1560, .robotX = 1550},
    {.area = {1610, 680, 10, 140},
     .toStage = 10,
     .heroX = 60,
     .heroY = 750,
     .robotX = 70,
     .robotY = 740},
    {.area = {1388, 1070, 200, 10}, .toStage = 9, .heroY = 60, .robotY = 70},
    {.area = {1498, 75, 21, 26},
     .toStage = 24,
     .heroX = 330,
     .heroY = 1530,
     .robotX = 340,
     .robotY = 1540,
     .setsUnderGround = true},
};

}  // namespace

constexpr ScreenDef kMapRightCenter{.stage = 4,
                                    .builder = "buildMapRightCenter",
                                    .mapName = "mapRightCenter",
                                    .stem = "mapRightCenter",
                                    .word = "four",
                                    .music = "mystery",
                                    .module = "roofRightCenter",
                                    .roofLayer = ScreenLayer::effects,
                                    .wallBoxes = kWallBoxes,
                                    .exits = kExits,
                                    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                  .beaten = {"bloodKing", "tarnished"},
                                                  .drawTo = 1},
                                    .level = {.base = 15, .bloodMoonOnceBeaten = "tarnished"}};

}  // namespace game
