// North-west of the hub: the Warlock's screen, between the ways to stages 13, 5 and 18.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {550, 0, 35, 30}, .toStage = 13, .heroY = 1010, .robotY = 1000},
    {.area = {1590, 280, 30, 190}, .toStage = 5, .heroX = 60, .robotX = 70},
    {.area = {0, 930, 35, 45},
     .toStage = 18,
     .heroX = 1530,
     .heroY = 960,
     .robotX = 1540,
     .robotY = 970},
};

}  // namespace

constexpr ScreenDef kMapLeftUp{
    .stage = 6,
    .builder = "buildMapLeftUp",
    .mapName = "mapLeftUp",
    .stem = "mapLeftUp",
    .word = "six",
    .music = "earth",
    .module = "roofLeftUp",
    .roofWall = false,
    .exits = kExits,
    .level = {.base = 9, .baseUntilBeaten = "warlock", .baseOnceBeaten = 10}};

}  // namespace game
