#include "game/story/scene_follow_ups.hpp"

#include <array>

#include "game/bosses/story_bosses.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/world.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/shell/game_context.hpp"
#include "game/story/ending_credits.hpp"
#include "game/visit/progress.hpp"

namespace game {
namespace {

// The hearthstone's arrival offers the campfire's rest and teleport.
bool arrivedByHearthstone(World& w) {
    return w.ctx.app.usedHearthstone;
}
void offerRestOrTeleport(World& w) {
    heroResetButtonsMap(w);
    callRestOrTeleport(w);
}

// The first target was just marked and its scene has run: the scan is explained.
void explainScan(World& w) {
    heroResetButtonsMap(w);
    newAbilityWindow(w, "scan");
}

// The robot's first turn against the hero, which a story scene announced.
bool robotTurnsFirst(World& w) {
    return w.party.robotFirstAngry;
}
void robotTurns(World& w) {
    w.party.robotFirstAngry = false;
    angryRobot(w);
}

bool always(World&) {
    return true;
}

constexpr std::array<SceneFollowUp, 5> kFollowUps = {{
    {.holds = arrivedByHearthstone, .then = offerRestOrTeleport, .givesButtons = true},
    {.counter = "npc2",
     .from = 2,
     .to = 3,
     .save = true,
     .then = explainScan,
     .givesButtons = true},
    {.holds = robotTurnsFirst, .then = robotTurns},
    // The story bosses, row by row: the fight goes on where its scene broke in, a defeat scene's
    // end deals the final blow.
    {.holds = always, .then = runStoryBossFollowUps},
    // The ending scene has just run: the credits save the next step themselves.
    {.counter = "hearthhoarderStory", .from = 6, .to = 7, .then = endingCredits},
}};

// Whether the row applies now; a counter that stands at its `from` moves on.
bool applies(World& w, const SceneFollowUp& row) {
    if (row.holds && !row.holds(w)) return false;
    if (!row.counter) return true;
    if (w.gameData.integer("mapStage", row.counter) != row.from) return false;
    w.gameData.set("mapStage", row.counter, row.to);
    if (row.save) saveWorld(w);
    return true;
}

}  // namespace

std::span<const SceneFollowUp> sceneFollowUps() {
    return kFollowUps;
}

void runSceneFollowUps(World& w) {
    bool buttonsPlaced = false;
    for (const SceneFollowUp& row : kFollowUps) {
        if (!row.givesButtons || !applies(w, row)) continue;
        row.then(w);
        buttonsPlaced = true;
        break;
    }
    if (!buttonsPlaced) heroCallButtonsMap(w);
    for (const SceneFollowUp& row : kFollowUps) {
        if (!row.givesButtons && applies(w, row)) row.then(w);
    }
}

}  // namespace game
