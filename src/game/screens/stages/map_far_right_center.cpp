// The far east between stages 4, 11 and 12.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {875, 970, 70, 120}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 670, 10, 170}, .toStage = 4, .heroX = 1560, .robotX = 1550},
    {.area = {945, 1070, 215, 10}, .toStage = 11, .heroY = 60, .robotY = 70},
    {.area = {1340, 1070, 270, 10}, .toStage = 11, .heroY = 60, .robotY = 70},
    {.area = {1230, 0, 370, 10}, .toStage = 12, .heroY = 1020, .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapFarRightCenter{
    .stage = 10,
    .builder = "buildMapFarRightCenter",
    .mapName = "mapFarRightCenter",
    .stem = "mapFarRightCenter",
    .word = "ten",
    .music = "mystery",
    .module = "roofFarRightCenter",
    .roofLayer = ScreenLayer::effects,
    .roofWall = false,
    .miniMapAlpha = 0.9,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge, .beaten = {"bloodKing"}, .drawTo = 1},
    .level = {.base = 17}};

}  // namespace game
