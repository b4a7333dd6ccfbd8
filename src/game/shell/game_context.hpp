#pragma once
#include <memory>

#include <filesystem>
#include <optional>

#include "game/core/test_screen_content.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/content_folder.hpp"
#include "game/shell/story.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

// Everything of the game that lives as long as the app: made once at start-up and kept by the
// app (tests make a fresh one per test). Scenes receive it when they are registered; the world
// reaches it as `w.ctx`.
struct World;
struct ScreenDef;

struct GameContext {
    GameContext() : story(*this) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The game's data folder, found at start-up; none when no folder holds the data. A context
    // that no start-up fills in (tests, benchmarks) reads the source tree's.
    std::optional<std::filesystem::path> contentFolder = sourceTreeContentFolder();
    AppState app;          // flags and counters that outlive a visit
    AudioManager sounds;   // the sound registry
    DialoguePlayer story;  // the dialogue player and its scenario table
    // The screens the world builds, by stage: the game's own when unset. Tests and benchmarks put
    // plain fields in place (screens/test_field.hpp), filled with what `testScreenContent` asks.
    const ScreenDef* (*screenDefs)(int stage) = nullptr;
    TestScreenContent testScreenContent;
    // The world scene's own pop of a button or portrait, installed when it is first created.
    void (*worldBounce)(platform::DisplayObject&) = nullptr;
    // The visit the world scene holds while it exists (it owns it): for tests and tools that
    // drive the game from outside (`currentWorld`).
    std::weak_ptr<World> visit;
};

}  // namespace game
