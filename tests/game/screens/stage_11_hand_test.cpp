// The blue-fire puzzle of the Panda's dead end played as a player plays it: the stone hand hooked
// from spots the hero walks to from the way in, pull after pull, until it lies on fire button 4.
// It guards that the puzzle can be solved on the screen as it is built, trees, camp and walls
// included, and keeps the sequence that a player (or the play bot) can copy.
#include <cmath>
#include <memory>
#include <string_view>

#include "built_walk.hpp"
#include "game/combat/hook.hpp"
#include "game/records/hero.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::Direction;
using game::MapPoint;

// Where the hero comes in from stage 10 (its western way south).
constexpr MapPoint kFromWest{1050, 60};

class HandRun : public StageRun {
  public:
    using StageRun::StageRun;

    // The floor button keeps out of the map-object list: the layers are asked.
    std::shared_ptr<game::MapProp> find(std::string_view constructor) {
        for (auto layer : {&game::Layers::worldLayer, &game::Layers::main2Group}) {
            for (const auto& child : w().layer(layer)->children()) {
                auto p = std::dynamic_pointer_cast<game::MapProp>(child);
                if (p && !p->isRemoved() && p->debugName == constructor) return p;
            }
        }
        return nullptr;
    }
    // The hero at `at`, the joystick turned along (dx, dy), which is also where he faces; the
    // hook button pressed and let go, and the throw and any pull run out.
    void hookFrom(MapPoint at, double dx, double dy, Direction facing) {
        standAt(at, facing);
        h.step();
        hero().dx = dx;
        hero().dy = dy;
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Began});
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Ended});
        hero().dx = hero().dy = 0;
        h.advanceMs(1200);
    }
};

// Three throws up and left from below and right of the hand bring it down the south-west, each
// 110 from the middle of its box; the fourth, thrown west along the height of the box, drags it
// across the button. Each pull lands the hand's point 20 in front of the hero (14.14 on both axes
// diagonally) with its box at the same place above it, and the last is caught on the button.
TEST(StageElevenHand, FourPullsFromSpotsOnTheWayInLayTheHandOnFireButtonFour) {
    HandRun run(11);
    // The camp's guards and the field fought off first: while the hero holds a live target the
    // hook flies at it and he faces it, so nothing would bring the hand his way.
    run.clearTheField();
    auto hand = run.find("createBgPullableHand");
    auto button = run.find("createBgFloorButton");
    ASSERT_TRUE(hand && button);
    ASSERT_EQ(button->number, 4);
    const MapPoint hangs{screens_test::bodyMiddle(*hand).x - hand->x,
                         screens_test::bodyMiddle(*hand).y - hand->y};

    struct Pull {
        MapPoint at;
        double dx, dy;
        Direction facing;
    };
    const double d = 1 / std::sqrt(2.0);
    const Pull pulls[] = {{{172, 944}, -d, -d, Direction::upleft},
                          {{244, 976}, -d, -d, Direction::upleft},
                          {{315, 1008}, -d, -d, Direction::upleft},
                          {{424, 963}, -1, 0, Direction::left}};
    for (const Pull& p : pulls) {
        SCOPED_TRACE(testing::Message() << "from " << p.at.x << ", " << p.at.y);
        const BuiltWalk walk(run.w());  // the hand stands in the way where it lies now
        EXPECT_TRUE(walk.standsFree(p.at));
        EXPECT_TRUE(walk.reaches(kFromWest, p.at, 4));
        ASSERT_FALSE(hand->isDead);
        ASSERT_TRUE(run.w().fight.currentTarget.expired());
        run.hookFrom(p.at, p.dx, p.dy, p.facing);
        if (hand->isDead) break;
        EXPECT_FALSE(hand->isPull);
        const platform::Point to = game::pullDestination(run.hero());
        EXPECT_NEAR(hand->x, to.x, 0.5);
        EXPECT_NEAR(hand->y, to.y, 0.5);
        EXPECT_NEAR(screens_test::bodyMiddle(*hand).x - hand->x, hangs.x, 0.01);
        EXPECT_NEAR(screens_test::bodyMiddle(*hand).y - hand->y, hangs.y, 0.01);
    }
    ASSERT_TRUE(hand->isDead);
    EXPECT_TRUE(button->isDead);
    EXPECT_DOUBLE_EQ(hand->x, 390);
    EXPECT_DOUBLE_EQ(hand->y, 940);
    EXPECT_FALSE(run.savedFlag("blockers", "farRightDownLeftKey"));
    auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->number, 4);
}

}  // namespace
}  // namespace screens_test
