#pragma once

namespace game {

struct World;

// What the layers below the content (the visit's mechanics, the hero and the HUD) hand over to
// the content above them. The world scene binds each hook as it builds the visit; a hook left
// unbound does nothing.
struct WorldHooks {
    // The game frame, the last of the three per-frame handlers (world/game_frame).
    void (*gameFrame)(World&) = nullptr;
    // The close of a scene with nobody to talk to: the story's follow-ups, which also give the
    // buttons back (story/scene_follow_ups).
    void (*afterSceneWithNobody)(World&) = nullptr;
    // The close of a scene while the hero stands at someone or something he could talk to: the
    // story bosses' final blows, which a defeat scene owes whoever is beside him
    // (bosses/story_bosses).
    void (*afterSceneBesideSomeone)(World&) = nullptr;
    // The scene being left: what lies on the ground that nothing else in the game supplies is
    // taken along (combat/loot).
    void (*takeAlongDropsLeftBehind)(World&) = nullptr;
    // The campfire's rest, teleport and potion buttons (services).
    void (*showCampfireButtons)(World&) = nullptr;
    void (*hideCampfireButtons)(World&) = nullptr;
    // The Blood King's corner catching fire after his final blow (screens/story_fires).
    void (*addFireEveryWhere)(World&) = nullptr;
};

}  // namespace game
