// The Dark Hunter's screen south of stage 4.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {322.5, 782, 155, 170}, .wall = false, .isMapObject = true},
    {.area = {400, 992, 100, 80}, .wall = false, .isMapObject = true},
    {.area = {440, 785, 230, 100}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {1390, 0, 200, 10}, .toStage = 4, .heroY = 1020, .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapRightDown{.stage = 9,
                                  .builder = "buildMapRightDown",
                                  .mapName = "mapRightDown",
                                  .stem = "mapRightDown",
                                  .word = "nine",
                                  .music = "mystery",
                                  .module = "roofRightDown",
                                  .roofLayer = ScreenLayer::effects,
                                  .roofWall = false,
                                  .wallBoxes = kWallBoxes,
                                  .exits = kExits,
                                  .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                .beaten = {"bloodKing", "darkHunter"},
                                                .drawTo = 1},
                                  .level = {.base = 15, .bloodMoonOnceBeaten = "darkHunter"}};

}  // namespace game
