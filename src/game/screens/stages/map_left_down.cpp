// The Emperor's dead end south of the first screen.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {290, 0, 100, 30}, .toStage = 1, .heroY = 1000, .robotY = 1010},
};

}  // namespace

constexpr ScreenDef kMapLeftDown{.stage = 7,
                                 .builder = "buildMapLeftDown",
                                 .mapName = "mapLeftDown",
                                 .stem = "mapLeftDown",
                                 .word = "seven",
                                 .music = "lurking",
                                 .module = "roofLeftDown",
                                 .exits = kExits,
                                 .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                               .beaten = {"bloodKing", "emperor"},
                                               .drawTo = 2},
                                 .level = {.base = 16}};

}  // namespace game
