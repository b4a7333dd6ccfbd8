#include "game/world/hud_buttons.hpp"

#include "game/services/handovers.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/talk.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/world/hud_button.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

void setVisible(const platform::ObjRef& ref, bool on) {
    if (auto p = ref.lock()) p->isVisible = on;
}

}  // namespace

// The action buttons, the joystick's images, the inventory view and the objective marker join
// this when the HUD is built in full; until then the menu and the talk button stand alone.
void buildHud() {
    WorldState& w = *world();
    w.inGameMenu = createMenu();
    w.inGameMenu->setItemGrid(5, 8);

    platform::Group* ui = worldGroup(&WorldState::uiGroup);
    if (!ui) return;
    auto talk = platform::newButton<HudButton>(*ui, {.defaultFile = "Background/talkButton.png",
                                                     .overFile = "Background/talkButton2.png",
                                                     .width = 44,
                                                     .height = 44,
                                                     .x = w.screenRight - 80,
                                                     .y = w.screenBottom - 60,
                                                     .onEvent = onTalkButtonTap});
    talk->alpha = 0.6;
    talk->talk = true;
    talk->isVisible = false;
    w.talkButton = talk;
}

void initialHeroCallButtonsMap() {
    WorldState& w = *world();
    if (auto talk = w.talkButton.lock()) talk->isVisible = false;
}

void heroCallButtonsMap() {
    WorldState* w = world();
    if (!w) return;
    if (campfireButtonsShown()) hideRestOrTeleport();
    w->whichButton = "heroButtons";
    setVisible(w->miniMap, true);
    setVisible(w->destinationMini, true);
    audioManager().playSound("beep");
}

void heroResetButtonsMap() {
    WorldState* w = world();
    if (!w) return;
    for (const auto& ref :
         {w->attackButton, w->dodgeButton, w->shootButton, w->potionButton, w->scanButton,
          w->freezeButton, w->scorpionButton, w->bombButton, w->talkButton}) {
        if (auto b = ref.lock()) b->isVisible = false;
    }
}

void worldBounceButtons(platform::DisplayObject& button) {
    button.xScale = button.yScale = 0.7;
    platform::Tween pop;
    pop.xScale = pop.yScale = 1.2;
    pop.time = 85;
    pop.onComplete = [ref = button.weak_from_this()] {
        auto b = ref.lock();
        if (!platform::alive(b)) return;
        b->xScale = b->yScale = 1;
        WorldState* w = world();
        bool shown = true;
        if (w && w->whichButton == "heroButtons") {
            auto* hud = dynamic_cast<HudButton*>(b.get());
            shown = !(hud && (hud->talk || hud->rest));
        }
        b->isVisible = shown;
    };
    platform::transitions().to(button, std::move(pop));
}

// The marker's rows per living boss and its pulse come with the rest of the HUD.
void destinationMinibeat() {}

void stopdestinationMinibeat() {
    WorldState* w = world();
    if (!w || !w->destinationPulse) return;
    platform::transitions().cancel(w->destinationPulse);
    w->destinationPulse = {};
    if (auto marker = w->destinationMini.lock()) marker->xScale = marker->yScale = 1;
}

}  // namespace game
