#pragma once
// How a boss moves about during its own moves, and the warnings it lays: the glide to a point,
// the fade, the whole-body sensor switch, the shadow that warns of a blow from the ground.
#include <functional>
#include <memory>
#include <vector>

#include "game/bosses/boss_moves.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/sprite.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct EnemyUnit;

// The boss goes to (x, y) in `ms` at constant speed (a value transition: it runs on through a
// pause), then `arrived` runs, while the visit lasts, for the boss still on the display.
void glideTo(World& w, EnemyUnit& boss, double x, double y, double ms, BossTask arrived = {});
// Its alpha goes to `alpha` in `ms`; then `done`, on the same terms.
void fadeTo(World& w, EnemyUnit& boss, double alpha, double ms, BossTask done = {});

// Every element of the boss's body a sensor while on (it blocks nothing); off gives each element
// back the flag it was made with, so its hurt sensor stays a sensor.
void bodyIsSensor(EnemyUnit& boss, bool on);

// The shadow that warns of a blow from the ground: "Characters/EnemyEffects/boneShadow.png",
// 16 by 6 unless a size is given, at (x, y), fading in from alpha 0 to `alpha` in `fadeMs`. It
// ends itself after `lifetime` ms (0: the move removes it).
std::shared_ptr<platform::DisplayObject> warningShadow(World& w, Layer layer, double x, double y,
                                                       double alpha, double fadeMs, double lifetime,
                                                       double width = 16, double height = 6);

// An effect on a sheet of several sequences or rows: made at (x, y) in `layer`, showing the first
// sequence, and removed by itself after `lifetime` ms. `T` may be a record type of the world.
struct SheetLook {
    const char* path;
    int frameWidth, frameHeight, frames;
    int sheetWidth = 0, sheetHeight = 0;  // 0: one row of `frames`
};
template <class T = platform::Sprite>
std::shared_ptr<T> sheetSprite(World& w, Layer layer, const SheetLook& look,
                               std::vector<platform::SequenceData> sequences, double x, double y,
                               double lifetime) {
    platform::Group* group = layerOf(w, layer);
    if (!group || sequences.empty()) return nullptr;
    auto sheet = platform::newImageSheet(
        look.path,
        {.frameWidth = look.frameWidth,
         .frameHeight = look.frameHeight,
         .numFrames = look.frames,
         .sheetContentWidth = look.sheetWidth ? look.sheetWidth : look.frameWidth * look.frames,
         .sheetContentHeight = look.sheetHeight ? look.sheetHeight : look.frameHeight});
    const std::string first = sequences.front().name;
    auto sprite = platform::newSprite<T>(*group, sheet, std::move(sequences));
    sprite->x = x;
    sprite->y = y;
    sprite->debugName = look.path;
    sprite->setSequence(first);
    sprite->play();
    removeAfterLife(w, *sprite, lifetime);
    return sprite;
}

// The hero is there (on the display) for a step that aims at him.
bool heroPresent(World& w);

}  // namespace game
