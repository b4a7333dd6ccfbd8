#pragma once
// The Warlock's and the Guardian's screens, entered as a player would: what stands on them, where
// the hero can walk among everything their build placed, and the hero's own blows.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "built_walk.hpp"
#include "game/records/world.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {

// Where the hero can walk on the screen as it stands now: around its painted walls and every
// solid body at rest on it (scenery, tents, chests, posts and rocks).
class Ground : public BuiltWalk {
  public:
    explicit Ground(game::World& w) : BuiltWalk(w, Walls::painted) {}

    // Some reached cell lies within `margin` of the point (a thing the hero goes up to).
    bool near(const game::WalkGrid::Cells& seen, game::MapPoint p, double margin = 30) const {
        return comesNear(seen, p, margin);
    }
};

class NorthScreensTest : public ::testing::Test, public StageRun {
  protected:
    void TearDown() override { platform::rng().seed(1); }

    // Enters the game's own screen of `stage` with the hero standing at `at`.
    void enter(int stage, game::MapPoint at, game::GameData r = record()) {
        r.set("hero", "x", at.x);
        r.set("hero", "y", at.y);
        enterGameScreen(*this, stage, std::move(r));
    }
    // Builds the screen again as a rest does: saved, left and entered anew.
    void rebuild() {
        game::reloadCurrentStage(w());
        untilBack();
    }
    void untilBack() { screens_test::untilBack(*this); }
    std::vector<std::shared_ptr<game::MapExit>> exits() { return exitsOf(*this); }
    int countNamed(std::string_view name) {
        return screens_test::countNamed(h.stage().root(), name);
    }

    // The hero steps onto an item lying on the map; it comes to him and is his.
    void walkOnto(const platform::DisplayObject& item) {
        hero().x = item.x;
        hero().y = item.y + 5;
        h.advanceMs(1500);
    }

    // One blow of the hero's sword at `target`: he steps to where his swing reaches it (27 to
    // its left, or to its right swinging left), swings, and the blow and what it starts take
    // their time.
    void strike(const platform::DisplayObject& target, double dy = 4, bool fromTheLeft = true) {
        hero().x = target.x + (fromTheLeft ? -27 : 27);
        hero().y = target.y + dy;
        hero().direction = fromTheLeft ? game::Direction::right : game::Direction::left;
        hero().stamina = 100;
        hero().health = hero().maxHealth;
        h.step(2);
        h.press("a");
        h.advanceMs(450);
    }
};

}  // namespace screens_test
