#include "game/shell/loading_scene.hpp"

#include <memory>
#include <string>

#include "game/shell/game_context.hpp"
#include "game/shell/scenes.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/services/ad_service.hpp"

namespace game {
namespace {

constexpr double kWaitMs = 300;
// A failed save is news the player must be able to read before the world comes back.
constexpr double kSaveFailedReadMs = 2000;
constexpr double kSlowFadeMs = 500;
constexpr double kQuickFadeMs = 200;
constexpr double kCentreTextSize = 20;
constexpr double kCornerTextSize = 8;
constexpr double kCornerLeft = 50, kCornerUp = 20;

// The way back to the world: a rest or an underground passage goes straight back with a slow
// fade; any other pass may show an interstitial and fades back quickly.
struct LoadingExit {
    bool offerAdvert = false;
    double fadeMs = 0;
};

LoadingExit chooseLoadingExit(bool resting, bool isUnderGround) {
    if (resting || isUnderGround) return {.offerAdvert = false, .fadeMs = kSlowFadeMs};
    return {.offerAdvert = true, .fadeMs = kQuickFadeMs};
}

class LoadingScene : public platform::Scene {
  public:
    explicit LoadingScene(GameContext& ctx) : ctx_(ctx) {}

    void create(const platform::SceneParams& params) override {
        slot_ = params.getInt("mode");
        platform::Stage& stage = platform::stage();
        double w = stage.contentWidth(), h = stage.contentHeight();
        auto black = platform::newRect(view(), w / 2, h / 2, w, h);
        black->setFillColor(0, 0, 0);

        platform::TextOptions centre{
            .text = std::string(ctx_.app.resting ? kRestingText : kLoadingText),
            .x = w / 2,
            .y = h / 2,
            .fontSize = kCentreTextSize};
        platform::newText(view(), centre)->debugName = "loadingText";

        platform::TextOptions corner{.text = std::string(kSavingText),
                                     .x = w - kCornerLeft,
                                     .y = h - kCornerUp,
                                     .fontSize = kCornerTextSize};
        auto cornerText = platform::newText(view(), corner);
        cornerText->debugName = "saveText";
        saveText_ = cornerText;
    }

    void show(platform::ScenePhase phase, const platform::SceneParams&) override {
        if (phase != platform::ScenePhase::Did) return;
        auto view = std::weak_ptr<platform::Group>(viewPtr());
        int slot = slot_;
        std::weak_ptr<platform::Text> saveText = saveText_;
        platform::timers().performWithDelay(
            this->view(), kWaitMs, [&ctx = ctx_, view, slot, saveText] {
                auto v = view.lock();
                if (!v || v->isRemoved()) return;
                if (ctx.app.lastSaveOk) {
                    returnToMapScene(ctx, slot, saveText);
                    return;
                }
                // The scene stays up with the news before it fades back.
                setSaveText(saveText, kSaveFailedText);
                platform::timers().performWithDelay(
                    *v, kSaveFailedReadMs, [&ctx, view, slot, saveText] {
                        if (auto l = view.lock(); l && !l->isRemoved())
                            returnToMapScene(ctx, slot, saveText);
                    });
            });
    }

    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) platform::scenes().removeScene("loading");
    }

  private:
    static void setSaveText(const std::weak_ptr<platform::Text>& saveText, std::string_view words) {
        if (auto text = saveText.lock()) {
            text->setText(std::string(words));
        }
    }

    static void returnToMapScene(GameContext& ctx, int slot,
                                 const std::weak_ptr<platform::Text>& saveText) {
        LoadingExit exit = chooseLoadingExit(ctx.app.resting, ctx.app.isUnderGround);
        // The advert opens as the change starts, so the world is built behind it; after a failed
        // save it would cover the news, so that pass offers none.
        if (exit.offerAdvert && ctx.app.lastSaveOk) showInterstitialIfLoaded();
        platform::GotoOptions go{.effect = "fade", .time = exit.fadeMs};
        go.params.set("mode", slot);
        platform::scenes().gotoScene("map", go);
        setSaveText(saveText, ctx.app.lastSaveOk ? kSavedText : kSaveFailedText);
    }

    GameContext& ctx_;
    int slot_ = 0;
    std::weak_ptr<platform::Text> saveText_;
};

}  // namespace

void showInterstitialIfLoaded() {
    if (!platform::hasAdService()) return;
    platform::AdService& ads = platform::adService();
    if (ads.isLoaded(platform::kInterstitial)) {
        ads.show(platform::kInterstitial);
    } else {
        ads.load(platform::kInterstitial);
    }
}

void registerLoadingScene(GameContext& ctx) {
    platform::scenes().registerScene("loading",
                                     [&ctx] { return std::make_unique<LoadingScene>(ctx); });
}

}  // namespace game
