/*
 * Builds the shared context, registers the four scenes with it and then runs the start-up, which
 * needs them registered because it ends by going to one.
 */
#include "game/game.hpp"

#include <memory>

#include "game/shell/game_context.hpp"
#include "game/shell/scenes.hpp"
#include "game/shell/start_up.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"

namespace game {

void registerGameScenes(GameContext& ctx) {
    registerLogoScene(ctx);
    registerTitleScene(ctx);
    registerLoadingScene(ctx);
    registerWorldScene(ctx);
}

GameContext& startGame(platform::App& app) {
    auto ctx = std::make_shared<GameContext>();
    // Shared ownership here keeps the returned reference valid after the local pointer is gone.
    app.keep(ctx);
    registerGameScenes(*ctx);
    startUp(app, *ctx);
    return *ctx;
}

}  // namespace game
