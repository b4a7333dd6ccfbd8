#include "story_rows.hpp"

#include <array>

namespace bot {
namespace {

// ---- What the save holds after each step

constexpr Expect kBallBossBeaten[] = {
    {"boss", "ballBoss", Is::no},
    {"mapStage", "no", Is::exactly, 20},
};
constexpr Expect kRedRingFound[] = {
    {"keyItems", "redRing", Is::exactly, 1},
    {"blockers", "leftCenterMiddleKey", Is::no},
    {"blockers", "leftCenterMiddle", Is::yes},
};
constexpr Expect kRedRingPlaced[] = {
    {"keyItems", "redRing", Is::exactly, 0},
    {"blockers", "leftCenterMiddle", Is::no},
};
constexpr Expect kMediumBeaten[] = {
    {"boss", "medium", Is::no},
    {"mapStage", "no", Is::exactly, 1},
};
constexpr Expect kOnHub[] = {
    {"mapStage", "no", Is::exactly, 2},
    {"boss", "ballBoss", Is::no},
    {"boss", "medium", Is::no},
};

// ---- The steps

constexpr Step kBallBoss{.name = "the ball boss",
                         .stage = 20,
                         .act = Act::beatBoss,
                         .target = "ballBoss",
                         .expect = kBallBossBeaten,
                         .budget = 6000};
constexpr Step kRedShip{.name = "the red ring out of its ship",
                        .stage = 1,
                        .act = Act::shipRing,
                        .target = "createBgCampSpaceShipRed",
                        .item = "redRing",
                        .expect = kRedRingFound,
                        .budget = 5000};
constexpr Step kRedActivator{.name = "the red ring on activator 1",
                             .stage = 1,
                             .act = Act::activate,
                             .expect = kRedRingPlaced,
                             .budget = 4000};
constexpr Step kMedium{.name = "the red medium",
                       .stage = 1,
                       .act = Act::beatBoss,
                       .target = "medium",
                       .expect = kMediumBeaten,
                       .budget = 6000};
constexpr Step kToHub{.name = "on to the hub", .stage = 2, .expect = kOnHub, .budget = 3000};

// ---- The flows

constexpr const Step* kTutorial[] = {&kBallBoss, &kRedShip, &kRedActivator, &kMedium, &kToHub};

constexpr std::array kFlows = {
    Flow{.name = "new-game-to-hub",
         .title = "A new game from the start screen to the hub camp: the ball boss and the Medium "
                  "beaten with the sword on the way.",
         .steps = kTutorial},
    Flow{.name = "story-01-tutorial",
         .title = "The story, leg 1: the prepared hero from the start screen past the ball boss, "
                  "the red ring and the Medium to the hub.",
         .start = Start::preparedHero,
         .steps = kTutorial},
};

}  // namespace

std::span<const Flow> flows() {
    return kFlows;
}

const Flow* findFlow(std::string_view name) {
    for (const Flow& f : kFlows) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

PreparedHero preparedHero() {
    return {.level = 40, .gearLevel = 6};
}

}  // namespace bot
