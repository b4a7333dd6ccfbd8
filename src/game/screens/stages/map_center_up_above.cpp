// The green Medium's screen between stages 13 and 15.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {590, 732, 26, 340}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 93, 10, 35}, .toStage = 13, .heroX = 1580, .robotX = 1570},
    {.area = {0, 770, 10, 255}, .toStage = 13, .heroX = 1580, .robotX = 1570},
    {.area = {1610, 92, 10, 35}, .toStage = 15, .heroX = 60, .robotX = 70},
    {.area = {1610, 770, 10, 150}, .toStage = 15, .heroX = 60, .robotX = 70},
};

}  // namespace

constexpr ScreenDef kMapCenterUpAbove{.stage = 14,
                                      .builder = "buildMapCenterUpAbove",
                                      .mapName = "mapCenterUpAbove",
                                      .stem = "mapCenterUpAbove",
                                      .word = "fourteen",
                                      .music = "earth",
                                      .module = "roofCenterUpAbove",
                                      .roofWall = false,
                                      .wallBoxes = kWallBoxes,
                                      .exits = kExits,
                                      .level = {.base = 11}};

}  // namespace game
