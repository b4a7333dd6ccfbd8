#pragma once
#include <string>

#include "game/portraits/scenario_table.hpp"

namespace platform {
class DisplayObject;
struct TouchEvent;
}  // namespace platform

namespace game::story {

// The dialogue player: plays a named scenario over every scene, pausing the world meanwhile.
// Made once per run on first use; `init` prepares it for each world visit.
void init();
// Plays the scenario from its first line, replacing one already on screen. A name the table
// does not know (or a scenario without lines) is logged and changes nothing: no overlay, no
// pause.
void startScenario(const std::string& name);
bool isRunning();

// The overlay's touch handler: a touch that ends on the right half of the screen completes the
// line being typed or goes on to the next one; every other touch does nothing.
void onNextButtonTap(const platform::TouchEvent& e);

// Replaces the scenario table the player reads (the shipped data/scenarios.json by default).
void useScenarioTable(ScenarioTable table);

}  // namespace game::story

namespace game {
// The pop of a button or portrait. Until the world scene has been created once, the dialogue
// player's gentle version; from then on the world's own (which also decides visibility).
void bounceButtons(platform::DisplayObject& obj);
// The world scene installs its own pop here when it is first created; it takes over once
// `appState().worldBounceInForce` is set.
void setWorldBounceButtons(void (*worldBounce)(platform::DisplayObject&));
}  // namespace game
