// North of stage 6, with a dungeon entrance into the underground.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {550, 1060, 35, 20}, .toStage = 6, .heroY = 60, .robotY = 70},
    {.area = {1610, 93, 10, 35}, .toStage = 14, .heroX = 60, .robotX = 70},
    {.area = {1610, 770, 10, 255}, .toStage = 14, .heroX = 60, .robotX = 70},
    {.area = {1196, 55, 21, 25},
     .toStage = 21,
     .heroX = 170,
     .heroY = 80,
     .robotX = 180,
     .robotY = 90},
};

}  // namespace

constexpr ScreenDef kMapLeftUpAbove{.stage = 13,
                                    .builder = "buildMapLeftUpAbove",
                                    .mapName = "mapLeftUpAbove",
                                    .stem = "mapLeftUpAbove",
                                    .word = "thirteen",
                                    .music = "earth",
                                    .module = "roofLeftUpAbove",
                                    .roofWall = false,
                                    .exits = kExits,
                                    .level = {.base = 10}};

}  // namespace game
