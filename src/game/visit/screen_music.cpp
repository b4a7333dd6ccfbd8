/*
 * Restarts the current screen's music, choosing the track from a fixed list.
 */
#include "game/visit/screen_music.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {
// The first entry is also the fallback, so the order matters.
constexpr std::array<std::string_view, 3> kScreenMusics = {"lurking", "earth", "mystery"};
constexpr double kScreenMusicVolume = 0.5;
}  // namespace

void playScreenMusic(World& w) {
    // An empty or unlisted name finds nothing and takes the fallback.
    auto known = std::find(kScreenMusics.begin(), kScreenMusics.end(), w.screen.whatMusic);
    std::string music(known == kScreenMusics.end() ? kScreenMusics.front() : *known);
    w.ctx.sounds.stopMusic();
    w.ctx.sounds.playMusic(music, {.volume = kScreenMusicVolume});
}

}  // namespace game
