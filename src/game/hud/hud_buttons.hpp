#pragma once
#include "game/hud/hud_actions.hpp"
#include "game/hud/objective_marker.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct HudButton;

// The HUD of a visit, built while the scene is created, before the screen: the joystick's base
// and knob, the eight action buttons and the talk button, each pressed into its bound handler
// (at 60% opacity, the potion button labelled with the hero's potions), the mini-map's objective
// marker. The talk button stays at its place; the freeze, hook, scan and bomb buttons wait 200
// units below the screen until the layout calls them.
void buildHud(World& w, std::span<const HudBinding> handlers);

// Both layouts below place the action buttons: the attack button at the bottom right and the
// others around it, the bomb, freeze and hook buttons only while their ability is owned (an
// unowned one stays off screen, though visible).
//
// The first layout at the end of the scene's creation: the eight buttons up, talk hidden, no pop.
void initialHeroCallButtonsMap(World& w);
// Brings the action buttons back: the campfire's buttons go (the hook that hides them),
// `whichButton` becomes
// heroButtons, the mini-map and its marker show, each button pops in, "beep".
void heroCallButtonsMap(World& w);
// Hides the action buttons and the talk button.
void heroResetButtonsMap(World& w);
// Puts the action buttons the layout does not place (an ability not owned) at their places below
// the screen's current edges.
void parkUnplacedButtons(World& w);

// True while an action button is shown in the layout in force: visible and, for the bomb, freeze
// and hook buttons, its ability owned.
bool actionButtonShown(World& w, ButtonRef button);

// The world's pop of a HUD button: from 0.7 to 1.2 over 85 ms, then back to 1 and shown or
// hidden by `whichButton` at that moment (heroButtons hides the talk button and the campfire's
// buttons, those with `rest`; any other is shown, and so is everything once the visit is gone).
void worldBounceButtons(World& w, HudButton& button);
// The pop-in of a window or a menu page: from 1.07 to 0.98 over 85 ms, then 1. Like the other
// pops it runs while the world is paused.
void bounceButtonsMenu(platform::DisplayObject& obj);
// The same pop for what is no HUD button (the dialogue's portraits): it always ends shown, and
// needs no visit.
void worldPop(platform::DisplayObject& obj);

}  // namespace game
