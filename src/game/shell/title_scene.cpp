#include "game/shell/game_context.hpp"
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
    explicit TitleScene(GameContext& ctx) : ctx_(ctx) {}

    void create(const platform::SceneParams&) override {
        // The loading scene after the title shows its resting look.
        ctx_.app.resting = true;
        ctx_.app.isUnderGround = true;

        state_ = makeTitleState(ctx_, view());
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
        if (phase == platform::ScenePhase::Did) ctx_.sounds.playMusic("earth");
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
    GameContext& ctx_;
    std::shared_ptr<TitleState> state_;
};

}  // namespace

void registerTitleScene(GameContext& ctx) {
    platform::scenes().registerScene("opening",
                                     [&ctx] { return std::make_unique<TitleScene>(ctx); });
}

}  // namespace game
