#pragma once
#include <string>

namespace platform {
class DisplayObject;
}

namespace game::story {

// The dialogue player: plays a named scenario over every scene, pausing the world meanwhile.
// Made once per run on first use; `init` prepares it for each world visit.
void init();
void startScenario(const std::string& name);
bool isRunning();

}  // namespace game::story

namespace game {
// The pop of a button or portrait. Until the world scene has been created once, the dialogue
// player's gentle version; from then on the world's own (which also decides visibility).
void bounceButtons(platform::DisplayObject& obj);
}  // namespace game
