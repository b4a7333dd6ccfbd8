// The Blood King's screen north of stage 8.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {615, 1070, 168, 10}, .toStage = 8, .heroY = 60, .robotY = 70},
    {.area = {0, 93, 30, 35}, .toStage = 14, .heroX = 1580, .robotX = 1570},
    {.area = {0, 770, 10, 150}, .toStage = 14, .heroX = 1580, .robotX = 1570},
};

}  // namespace

constexpr ScreenDef kMapRightUpAbove{.stage = 15,
                                     .builder = "buildMapRightUpAbove",
                                     .mapName = "mapRightUpAbove",
                                     .stem = "mapRightUpAbove",
                                     .word = "fifteen",
                                     .music = "mystery",
                                     .module = "roofRightUpAbove",
                                     .roofWall = false,
                                     .exits = kExits,
                                     .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                   .beaten = {"bloodKing", "tarnished"},
                                                   .drawTo = 2},
                                     .level = {.base = 11, .bloodMoonOnceBeaten = "caged"}};

}  // namespace game
