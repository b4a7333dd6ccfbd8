#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/options_panel.hpp"
#include "game/shell/scenes.hpp"
#include "game/shell/title_backdrop.hpp"
#include "game/shell/title_slots.hpp"
#include "game/shell/title_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

// The title screen ("opening"): where every game begins and where the world returns after a
// quit or a death. All of it is built anew at every visit.
class TitleScene : public platform::Scene {
  public:
    void create(const platform::SceneParams&) override {
        // The loading scene after the title shows its resting look.
        appState().resting = true;
        appState().isUnderGround = true;

        state_ = makeTitleState(view());
        TitleState& st = *state_;
        buildBackground(st);
        buildCampfire(st);
        startRain(st);
        startFoxAndDeer(st);
        buildTitleText(st);
        buildSlotButtons(st);
        buildResetButtons(st);
        buildOptions(st);
        openConsentBoxIfUnanswered(st);
    }

    void show(platform::ScenePhase phase, const platform::SceneParams&) override {
        if (phase == platform::ScenePhase::Did) audioManager().playMusic("earth");
    }

    void hide(platform::ScenePhase phase) override {
        if (phase != platform::ScenePhase::Did) return;
        if (state_) {
            state_->titleClosing = true;
            platform::timers().cancel(state_->rainTimer);
        }
        platform::scenes().removeScene("opening");
    }

  private:
    std::shared_ptr<TitleState> state_;
};

}  // namespace

void registerTitleScene() {
    platform::scenes().registerScene("opening", [] { return std::make_unique<TitleScene>(); });
}

}  // namespace game
