#pragma once

namespace platform {
class DisplayObject;
}

namespace game {

// The HUD of a visit: the in-game menu, the joystick's images, the action buttons and the talk
// button, the mini-map's objective marker. Built while the scene is created, before the screen.
void buildHud();

// The first action layout at the end of the scene's creation, without pop or sound.
void initialHeroCallButtonsMap();
// Brings the action buttons back with a pop and "beep"; `whichButton` becomes "heroButtons".
void heroCallButtonsMap();
// Hides the action buttons and the talk button.
void heroResetButtonsMap();

// The world's pop of a HUD button: from 0.7 to 1.2 over 85 ms, then back to 1 and shown or
// hidden by `whichButton` at that moment ("heroButtons" hides the talk and campfire buttons).
void worldBounceButtons(platform::DisplayObject& button);

// The mini-map's objective marker: placed and pulsing while the screen's boss lives; stopped
// when the scene is left.
void destinationMinibeat();
void stopdestinationMinibeat();

}  // namespace game
