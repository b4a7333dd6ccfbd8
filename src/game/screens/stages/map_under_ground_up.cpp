// The Caged boss's cave below stage 13.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 105, 0, 233)},        {.box = sides(0, 105, 275, 1620)},
    {.box = sides(245, 350, 0, 542)},      {.box = sides(350, 900, 470, 542)},
    {.box = sides(872, 958, 125, 542)},    {.box = sides(490, 875, 125, 172)},
    {.box = sides(350, 1080, 0, 37)},      {.box = sides(318, 1080, 730, 876)},
    {.box = sides(1050, 1080, 0, 730)},    {.box = sides(318, 880, 1040, 1370)},
    {.box = sides(1030, 1080, 875, 1560)}, {.box = sides(318, 1080, 1555, 1620)},
    {.box = sides(244, 492, 1490, 1620)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1610, 136, 10}, .toStage = 22, .heroY = 90, .robotY = 80},
    {.area = {105, 0, 145, 10},
     .toStage = 13,
     .heroX = 1250,
     .heroY = 110,
     .robotX = 1250,
     .robotY = 100},
    {.area = {0, 233, 10, 42},
     .toStage = 26,
     .heroX = 1510,
     .heroY = 110,
     .robotX = 1520,
     .robotY = 100,
     .setsUnderGround = true},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundUp = cave({.stage = 21,
                                              .builder = "buildMapUnderGroundUp",
                                              .mapName = "mapUnderGroundUp",
                                              .stem = "underGroundUp",
                                              .word = "twentyone",
                                              .width = 1080,
                                              .height = 1620,
                                              .roofShapes = kWalls,
                                              .exits = kExits,
                                              .level = {.base = 12}});

}  // namespace game
