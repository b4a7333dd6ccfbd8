// The camp land south of the hub, with the Wizard in its middle.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {50, 0, 340, 10}, .toStage = 2, .heroY = 1020, .robotY = 1010},
    {.area = {1210, 0, 250, 10}, .toStage = 2, .heroY = 1020, .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapCenterDown{
    .stage = 3,
    .builder = "buildMapCenterDown",
    .mapName = "mapCenterDown",
    .stem = "mapCenterDown",
    .word = "three",
    .music = "lurking",
    .module = "roofCenterDown",
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge, .beaten = {"bloodKing"}, .drawTo = 1},
    .level = {.base = 5}};

}  // namespace game
