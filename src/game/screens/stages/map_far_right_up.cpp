// The Ancient's screen in the far north-east, under a blood moon on every visit.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {808, 55, 110, 400}, .wall = false, .isMapObject = true},
    {.area = {1172.5, 645, 85, 320}, .wall = false, .isMapObject = true},
    {.area = {485, 560, 100, 500}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {975, 0, 235, 30}, .toStage = 16, .heroY = 1020, .robotY = 1010},
    {.area = {1245, 1060, 350, 20}, .toStage = 10, .heroY = 60, .robotY = 70},
    {.area = {127, 915, 21, 26},
     .toStage = 24,
     .heroX = 690,
     .heroY = 950,
     .robotX = 680,
     .robotY = 960},
};

}  // namespace

constexpr ScreenDef kMapFarRightUp{.stage = 12,
                                   .builder = "buildMapFarRightUp",
                                   .mapName = "mapFarRightUp",
                                   .stem = "mapFarRightUp",
                                   .word = "twelve",
                                   .music = "mystery",
                                   .module = "roofFarRightUp",
                                   .roofLayer = ScreenLayer::effects,
                                   .roofIsMapObject2 = false,
                                   .wallBoxes = kWallBoxes,
                                   .exits = kExits,
                                   .bloodMoon = {.kind = BloodMoonTest::Kind::always},
                                   .level = {.base = 1, .heroLevel = true}};

}  // namespace game
