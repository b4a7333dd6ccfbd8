#pragma once

namespace game {

struct GameContext;

// Each shell scene module registers its scene under the name the game goes to it by.
void registerLogoScene(GameContext& ctx);     // "logo"
void registerTitleScene(GameContext& ctx);    // "opening"
void registerLoadingScene(GameContext& ctx);  // "loading"

}  // namespace game
