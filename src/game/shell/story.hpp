#pragma once
#include <memory>
#include <string>

#include "game/portraits/scenario_table.hpp"

namespace platform {
class DisplayObject;
struct TouchEvent;
}  // namespace platform

namespace game {

struct GameContext;
class DialogueHost;

// The dialogue player: plays a named scenario over every scene, pausing the world meanwhile.
// Its layer is made in the stage overlay on first use; `init` prepares it for each world visit.
class DialoguePlayer {
  public:
    explicit DialoguePlayer(GameContext& ctx);
    ~DialoguePlayer();
    DialoguePlayer(const DialoguePlayer&) = delete;
    DialoguePlayer& operator=(const DialoguePlayer&) = delete;

    void init();
    // Plays the scenario from its first line, replacing one already on screen. A name the table
    // does not know (or a scenario without lines) is logged and changes nothing: no overlay, no
    // pause.
    void startScenario(const std::string& name);
    bool isRunning() const;

    // The overlay's touch handler: a touch that ends on the right half of the screen completes
    // the line being typed or goes on to the next one; every other touch does nothing.
    void onNextButtonTap(const platform::TouchEvent& e);

    // Replaces the scenario table the player reads (scenarios.json of the context's data folder
    // by default, loaded on first use).
    void useScenarioTable(ScenarioTable table);
    const ScenarioTable& table();

    // The scene the player plays over (the world scene while it is up), or nullptr.
    void setHost(DialogueHost* host);
    DialogueHost* host() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The pop of a button or portrait. Until the world scene has been created once, the dialogue
// player's gentle version; from then on the world's own (`ctx.worldBounce`, which also decides
// visibility).
void bounceButtons(GameContext& ctx, platform::DisplayObject& obj);

}  // namespace game
