// The western cave between stages 17 and 22.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 45, 0, 1035)},        {.box = sides(0, 1620, 0, 30)},
    {.box = sides(270, 480, 250, 1080)},   {.box = sides(480, 790, 250, 436)},
    {.box = sides(606, 795, 580, 680)},    {.box = sides(910, 1055, 0, 260)},
    {.box = sides(670, 855, 810, 918)},    {.box = sides(1210, 1620, 185, 297)},
    {.box = sides(967, 1132, 455, 1080)},  {.box = sides(1132, 1459, 455, 577)},
    {.box = sides(1367, 1459, 577, 810)},  {.box = sides(1284, 1459, 810, 923)},
    {.box = sides(1580, 1620, 100, 1080)}, {.box = sides(480, 1620, 1060, 1080)},
    {.box = sides(0, 120, 1035, 1080)},    {.box = sides(200, 270, 1035, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1060, 98, 30},
     .toStage = 17,
     .heroX = 1510,
     .heroY = 820,
     .robotX = 1520,
     .robotY = 830},
    {.area = {1590, 30, 30, 65},
     .toStage = 22,
     .heroX = 90,
     .heroY = 1030,
     .robotX = 100,
     .robotY = 1040},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundLeft = cave({.stage = 25,
                                                .builder = "buildMapUnderGroundLeft",
                                                .mapName = "mapUnderGroundLeft",
                                                .stem = "underGroundLeft",
                                                .word = "twentyfive",
                                                .roofShapes = kWalls,
                                                .exits = kExits,
                                                .level = {.base = 18}});

}  // namespace game
