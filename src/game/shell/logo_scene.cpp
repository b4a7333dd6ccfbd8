#include <memory>

#include "game/shell/game_context.hpp"
#include "game/shell/scenes.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kBeforeLogoMs = 200;
constexpr double kLogoShownMs = 1800;
constexpr double kCrossFadeMs = 300;

// The maker's logo: ten frames of 365 by 205 in one row, played once over a second.
constexpr const char* kLogoSheet = "Background/ostrevane-Sheet.png";
constexpr int kLogoFrameW = 365, kLogoFrameH = 205, kLogoFrames = 10;
constexpr double kLogoAnimMs = 1000;
constexpr double kLogoAboveCentre = 40;

class LogoScene : public platform::Scene {
  public:
    explicit LogoScene(GameContext& ctx) : ctx_(ctx) {}

    void create(const platform::SceneParams&) override {
        // The timer starts before the loads, so the loads never shorten the wait; and since the
        // loads finish inside create, the logo never shows before they are done.
        auto view = std::weak_ptr<platform::Group>(viewPtr());
        platform::timers().performWithDelay(this->view(), kBeforeLogoMs, [view] {
            if (auto v = view.lock(); v && !v->isRemoved()) showLogo(*v);
        });
        ctx_.sounds.preloadSounds();
        ctx_.sounds.preloadMusic();
    }

    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) platform::scenes().removeScene("logo");
    }

  private:
    static void showLogo(platform::Group& view) {
        auto sheet =
            platform::newImageSheet(kLogoSheet, {.frameWidth = kLogoFrameW,
                                                 .frameHeight = kLogoFrameH,
                                                 .numFrames = kLogoFrames,
                                                 .sheetContentWidth = kLogoFrameW * kLogoFrames,
                                                 .sheetContentHeight = kLogoFrameH});
        auto logo = platform::newSprite(view, sheet,
                                        {{.name = "logo",
                                          .start = 1,
                                          .count = kLogoFrames,
                                          .time = kLogoAnimMs,
                                          .loopCount = 1}});
        logo->debugName = "logo";
        logo->x = platform::stage().centerX();
        logo->y = platform::stage().centerY() - kLogoAboveCentre;
        logo->setSequence("logo");
        logo->play();
        platform::timers().performWithDelay(view, kLogoShownMs, [] {
            platform::scenes().gotoScene("opening", {.effect = "crossFade", .time = kCrossFadeMs});
        });
    }

    GameContext& ctx_;
};

}  // namespace

void registerLogoScene(GameContext& ctx) {
    // Deaths are counted from the launch; the logo module loads once per launch.
    ctx.app.loseCount = 0;
    platform::scenes().registerScene("logo", [&ctx] { return std::make_unique<LogoScene>(ctx); });
}

}  // namespace game
