#include "game/shell/start_up.hpp"

#include "game/shell/ad_events.hpp"
#include "game/shell/content_folder.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/system_events.hpp"
#include "platform/app/app.hpp"
#include "platform/services/platform_info.hpp"
#include "platform/storage/ad_key.hpp"

namespace game {
namespace {
constexpr double kMusicVolume = 0.5;
}

void startUp(platform::App& app, GameContext& ctx) {
    ctx.contentFolder =
        locateContentFolder({.option = app.options().contentDir,
                             .besideExecutable = platform::executableDirectory() / "data",
                             .installed = platform::installedShareDirectory(),
                             .sourceTree = sourceTreeContentFolder()});
    ctx.sounds.reset();  // empty until the logo scene fills it

    if (platform::platformName() == "android") platform::setImmersiveMode("immersiveSticky");
    platform::hideStatusBar();

    // The clock in whole seconds, unless the command line fixed the seed.
    app.reseedRandom();

    // Channel 1 carries the music; automatic choice must never take it.
    app.audio().reserveChannels(1);
    app.audio().setVolume(platform::Audio::kMusicChannel, kMusicVolume);

    // Nearest-neighbour filtering is the renderer's own rule for every texture and the final
    // copy into the window; there is nothing to switch here.

    ctx.app.timesWatchAd = 0;

    // The consent is read once per launch: a later change on the title screen reaches the
    // service at the next start.
    // With adverts turned off there is no key to look for.
    const std::string appKey =
        app.ads().showsAdverts() ? platform::readAdAppKey(app.storage()).value_or("") : "";
    app.ads().start({.listener = onAdServiceEvent,
                     .appKey = appKey,
                     .userConsent = getConsentStatus(),
                     .testMode = false});

    // The context outlives every listener: the app keeps it until its engine is gone.
    app.engine().events().addSystemListener(
        [&ctx](const std::string& type) { onSystemEvent(ctx, type); });
    app.engine().input().addKeyListener(onKeyEvent);

    app.engine().scenes().gotoScene("logo");
}

}  // namespace game
