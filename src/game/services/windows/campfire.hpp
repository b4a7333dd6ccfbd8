#pragma once

namespace game {

struct World;

// A lit campfire's services, made at every build of the world scene, after the screen: the
// potion window and the world map (hidden), then the Rest, Teleport, close and Craft buttons
// (hidden, above both windows). The action buttons then hide; after a rest the campfire's buttons
// are offered at once (`campfireRested` is cleared), otherwise the action buttons take their
// first layout. The Teleport button lies below the screen, out of reach, unless the teleport
// ability was owned when the scene was built.
void buildCampfireWindows(World& w);

// `callRestOrTeleport`: the Teleport, Rest and Craft buttons show and pop in, "beep".
void callRestOrTeleport(World& w);
// `hideRestOrTeleport`: the three service buttons and the close button hide.
void hideRestOrTeleport(World& w);
// True while the service buttons are up (the Teleport button is shown).
bool campfireButtonsShown(const World& w);
// The three service buttons show again, without a pop (a campfire window's close).
void showCampfireButtons(World& w);

// The Rest button: full health, the resting place and the health saved, the loading scene's
// "Z z z" and a fresh build of the same screen with the campfire's buttons offered. Ignored
// while the scene is being left (a second press among them) or a teleport has left.
void restAtCampfire(World& w);

// The close button of the world map and the potion window: whichever is open closes, the
// campfire's buttons and the HUD come back, the world resumes (and offers the buttons again,
// "beep", while the hero stands at the fire), and the step sound stops.
void closeCampfireWindow(World& w);

}  // namespace game
