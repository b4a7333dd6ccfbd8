#pragma once
#include <memory>
#include <string_view>

#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/random.hpp"

namespace roster_test {

// A world whose hero stands far from where the roster's units are placed, so that no contact
// begins while a test looks at a fresh unit.
class RosterTest : public ::testing::Test, public world_test::WorldRun {
  protected:
    void SetUp() override { enterWorld(); }

    std::shared_ptr<game::EnemyUnit> place(std::string_view constructor,
                                           const game::SpawnArgs& args = {}, double x = 1200,
                                           double y = 400) {
        return game::spawnNamed(w(), constructor, x, y, args);
    }
    // Every draw of the generator comes out at the low or the high end of its range.
    static void drawLowest() {
        platform::rng().script([](int lo, int) { return lo; });
    }
    static void drawHighest() {
        platform::rng().script([](int, int hi) { return hi; });
    }

    template <class List>
    static bool listed(const List& list, const void* unit) {
        for (const auto& r : list) {
            if (r.lock().get() == unit) return true;
        }
        return false;
    }
};

}  // namespace roster_test
