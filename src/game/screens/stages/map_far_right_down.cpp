// The Panda's screen south of stage 10.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {610, -40, 160, 160}, .rotation = -33, .wall = false, .isMapObject = true},
    {.area = {620, 150, 120, 120}, .rotation = 28, .wall = false, .isMapObject = true},
    {.area = {680, 50, 120, 160}, .wall = false, .isMapObject = true},
    {.area = {885, 0, 60, 200}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {1350, 0, 260, 10}, .toStage = 10, .heroY = 1020, .robotY = 1010},
    {.area = {945, 0, 215, 10}, .toStage = 10, .heroY = 1020, .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapFarRightDown{.stage = 11,
                                     .builder = "buildMapFarRightDown",
                                     .mapName = "mapFarRightDown",
                                     .stem = "mapFarRightDown",
                                     .word = "eleven",
                                     .music = "mystery",
                                     .module = "roofFarRightDown",
                                     .roofLayer = ScreenLayer::effects,
                                     .roofWall = false,
                                     .wallBoxes = kWallBoxes,
                                     .exits = kExits,
                                     .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                   .beaten = {"bloodKing", "panda"},
                                                   .drawTo = 1},
                                     .level = {.base = 17, .bloodMoonOnceBeaten = "panda"}};

}  // namespace game
