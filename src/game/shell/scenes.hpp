#pragma once

namespace game {

// Each scene module registers its scene under the name the game goes to it by.
void registerLogoScene();     // "logo"
void registerTitleScene();    // "opening"
void registerLoadingScene();  // "loading"
void registerWorldScene();    // "map"

inline void registerGameScenes() {
    registerLogoScene();
    registerTitleScene();
    registerLoadingScene();
    registerWorldScene();
}

}  // namespace game
