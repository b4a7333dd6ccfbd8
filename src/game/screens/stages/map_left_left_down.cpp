// The Scavenger's screen in the far west, reached only through the cave of stage 25.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 35, 0, 1050)},      {.box = sides(0, 1620, 0, 33)},
    {.box = sides(35, 1100, 525, 695)},  {.box = sides(520, 620, 0, 420)},
    {.box = sides(310, 480, 680, 960)},  {.box = sides(0, 1620, 1050, 1080)},
    {.box = sides(700, 840, 870, 1080)}, {.box = sides(1090, 1370, 250, 905)},
    {.box = sides(1585, 1620, 0, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {1430, 800, 25, 30},
     .toStage = 25,
     .heroX = 170,
     .heroY = 980,
     .robotX = 180,
     .robotY = 990},
};

}  // namespace

constexpr ScreenDef kMapLeftLeftDown{.stage = 17,
                                     .builder = "buildMapLeftLeftDown",
                                     .mapName = "mapLeftLeftDown",
                                     .stem = "mapLeftLeftDown",
                                     .word = "seventeen",
                                     .music = "lurking",
                                     .walls = WallForm::rectangles,
                                     .roofLayer = ScreenLayer::effects,
                                     .roofShapes = kWalls,
                                     .exits = kExits,
                                     .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                   .beaten = {"bloodKing", "scavenger"},
                                                   .drawTo = 2},
                                     .level = {.base = 19, .bloodMoonOnceBeaten = "scavenger"}};

}  // namespace game
