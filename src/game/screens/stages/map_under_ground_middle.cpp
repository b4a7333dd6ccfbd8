// The middle cave between stages 22 and 24.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 327, 0, 306)},        {.box = sides(0, 1620, 0, 53)},
    {.box = sides(302, 620, 470, 850)},    {.box = sides(460, 1280, 195, 303)},
    {.box = sides(620, 1135, 470, 558)},   {.box = sides(1400, 1620, 0, 303)},
    {.box = sides(750, 1010, 805, 1035)},  {.box = sides(1130, 1400, 470, 845)},
    {.box = sides(1540, 1620, 400, 1080)}, {.box = sides(0, 113, 400, 1080)},
    {.box = sides(113, 1620, 1035, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 306, 10, 90},
     .toStage = 22,
     .heroX = 990,
     .heroY = 650,
     .robotX = 980,
     .robotY = 660},
    {.area = {1610, 306, 10, 95},
     .toStage = 24,
     .heroX = 60,
     .heroY = 1150,
     .robotX = 70,
     .robotY = 1160},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundMiddle = cave({.stage = 23,
                                                  .builder = "buildMapUnderGroundMiddle",
                                                  .mapName = "mapUnderGroundMiddle",
                                                  .stem = "underGroundMiddle",
                                                  .word = "twentythree",
                                                  .roofShapes = kWalls,
                                                  .exits = kExits,
                                                  .level = {.base = 1, .heroLevel = true}});

}  // namespace game
