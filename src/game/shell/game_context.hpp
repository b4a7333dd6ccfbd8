#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/core/test_screen_content.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/content_folder.hpp"
#include "game/shell/story.hpp"
#include "platform/time/transitions.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

// Everything of the game that lives as long as the app: made once at start-up and kept by the
// app (tests make a fresh one per test). Scenes receive it when they are registered; the world
// reaches it as `w.ctx`.
struct World;
struct ScreenDef;

// The in-game menu's pages, in the order of its tabs.
enum class MenuPage : std::uint8_t { status, items, abilities, map, quit };
// Whose values the menu's Status page shows.
enum class StatusCharacter : std::uint8_t { hero, robot };

// What the in-game menu remembers for the whole run, whichever slot is played: never saved, so
// the three slots share it. Each visit builds the menu's window anew from it.
struct MenuMemory {
    MenuPage currentPage = MenuPage::status;
    StatusCharacter statusCharacter = StatusCharacter::hero;
    int itemColumns = 2, itemRows = 3;  // the Items grid; the rows limit nothing
    // Owned abilities the player has met on the Abilities page: the others carry a "New Ability"
    // label there until he has seen them once.
    std::set<std::string> seenAbilities;
    bool abilitiesMet = false;  // the first build of the run took every owned one as seen
    // The Map page's marker pulse, one at a time across rebuilds and visits; none when stopped.
    platform::TransitionHandle destinationPulse;
};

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
    MenuMemory menu;  // the in-game menu's page, character, grid and abilities met
    // The world scene's own pop of a button or portrait, installed when it is first created.
    void (*worldBounce)(platform::DisplayObject&) = nullptr;
    // The visit the world scene holds while it exists (it owns it): for tests and tools that
    // drive the game from outside (`currentWorld`).
    std::weak_ptr<World> visit;
};

}  // namespace game
