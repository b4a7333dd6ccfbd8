// The far-western surface between stages 6 and 19.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 77, 0, 1080)},      {.box = sides(0, 1430, 0, 43)},
    {.box = sides(1461, 1620, 0, 43)},   {.box = sides(265, 530, 170, 415)},
    {.box = sides(710, 990, 260, 640)},  {.box = sides(270, 1425, 640, 800)},
    {.box = sides(0, 1620, 1045, 1080)}, {.box = sides(1223, 1320, 0, 545)},
    {.box = sides(1585, 1620, 0, 940)},  {.box = sides(1585, 1620, 990, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {1590, 940, 30, 50},
     .toStage = 6,
     .heroX = 100,
     .heroY = 950,
     .robotX = 110,
     .robotY = 960},
    {.area = {1429, 0, 32, 10},
     .toStage = 19,
     .heroX = 1440,
     .heroY = 1020,
     .robotX = 1445,
     .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapLeftLeftUp{.stage = 18,
                                   .builder = "buildMapLeftLeftUp",
                                   .mapName = "mapLeftLeftUp",
                                   .stem = "mapLeftLeftUp",
                                   .word = "eighteen",
                                   .music = "lurking",
                                   .walls = WallForm::rectangles,
                                   .roofLayer = ScreenLayer::effects,
                                   .roofShapes = kWalls,
                                   .exits = kExits,
                                   .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge},
                                   .level = {.base = 20}};

}  // namespace game
