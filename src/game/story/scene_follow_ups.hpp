#pragma once
#include <span>

namespace game {

struct World;

// What the close of a scene with nobody to talk to leads on to: the story's steps the scene
// unlocked, as rows walked in order. A row applies while its story counter stands at `from`
// (which then moves on to `to`, saved or not) or while its test holds. The first row that gives
// the buttons a place of its own takes the action buttons' place; with none, the action buttons
// come back. Every other row that applies then runs, each in its turn.
struct SceneFollowUp {
    const char* counter = nullptr;  // a story counter of `mapStage`; none: the test alone
    int from = 0, to = 0;
    bool save = false;
    bool (*holds)(World&) = nullptr;  // none: the counter alone
    void (*then)(World&) = nullptr;
    bool givesButtons = false;
};

std::span<const SceneFollowUp> sceneFollowUps();

// Walks the rows: the world scene binds it as the hook of a resume with nobody to talk to.
void runSceneFollowUps(World& w);

}  // namespace game
