#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/services/windows/window_scaffold.hpp"
#include "platform/display/group.hpp"
#include "platform/input/button.hpp"
#include "platform/time/transitions.hpp"

namespace game {

struct World;

// How many of a herb one potion takes (each takes one vial too).
struct HerbNeed {
    std::string_view herb;
    int need;
};
// `herbNeeds`: flower 2, leaf 3, chili 1, in the picker's order.
std::span<const HerbNeed> herbNeeds();

// The potion window's own state, kept on its group inside `potionGroup`: made at every build of
// the world scene with "flower" chosen and no pulse.
struct PotionWindow : platform::Group {
    std::string chosenHerb = "flower";
    Cell vial, herb, potion;
    std::weak_ptr<platform::Button> craftButton;
    std::weak_ptr<platform::Group> picker;
    platform::TransitionHandle pulse;
    bool craftLooksReady = false;  // the Craft button's look: white, or grey
};

// Builds the window hidden at the build of the world scene (`createPotionCrafterUI`) and sets
// its texts and the Craft button's look once.
std::shared_ptr<PotionWindow> createPotionCrafterUI(World& w);

// The Craft button at the campfire (`openPotionCrafter`): the window and the close button show,
// the texts are refreshed and the herb slot pulses, the campfire's buttons and the HUD hide, the
// world pauses, the window pops in.
void openPotionCrafter(World& w);

// The three texts from the record and the Craft button's look: white when a potion can be
// made now, grey otherwise (a look only: the button takes presses either way).
void updateCraftButton(World& w);
// The herb slot's pulse, replacing a running one; stopping it sets the slot's size back.
void startHeartbeat(World& w);
void stopHeartbeat(World& w);

// The herb picker over the herb slot: a cell per herb with its count; a pick chooses it, a tap
// on the backdrop only closes the picker.
void showHerbPicker(World& w);

// A release of the Craft button (`onPotionCraftTouch`, "ended"): with room for a potion, a vial
// and the chosen herb's need, one potion is made, "heal", and the record is saved at once with
// the potion count in it; at the cap "Max" and "bleep"; short of materials "bleep". The texts and
// the HUD's potion count follow either way.
void pressCraftPotion(World& w);

// Whether a potion can be made now, and what one takes of the chosen herb.
bool canCraftPotion(const World& w);

}  // namespace game
