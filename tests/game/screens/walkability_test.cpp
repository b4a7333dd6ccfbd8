#include <gtest/gtest.h>

#include <string>

#include "game/screens/screen_registry.hpp"
#include "game/screens/screen_rows_fixture.hpp"

// Every screen can be crossed: from wherever the hero arrives he can walk to every exit, around
// the screen's static walls (the painted walls of its module, its rectangles and wall boxes;
// gates open).
namespace screens_test {
namespace {

TEST(Walkability, FromEveryWayInTheHeroReachesEveryExit) {
    const Atlas atlas(game::screenDefs());
    for (const game::ScreenDef* def : game::screenDefs()) {
        for (const std::string& f : exitReachFaults(*def, atlas)) ADD_FAILURE() << f;
    }
}

}  // namespace
}  // namespace screens_test
