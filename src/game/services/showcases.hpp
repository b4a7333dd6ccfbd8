#pragma once
#include <memory>
#include <string_view>

#include "platform/display/sprite.hpp"

namespace game {

struct World;

// The looping demonstrations of the ability windows.
enum class Showcase {
    deflect,
    deflectAll,
    run,
    beam,
    scan,
    chargeAttack,
    heal,
    teleport,
    freeze,
    freezeLv2,
    hook,
    hookBomb,
    bomb,
    bombBig,
};

// One showcase: its operation's name, the sheet (frames in one row), the frames played from
// frame 1 and the time of one loop.
struct ShowcaseRow {
    Showcase id;
    std::string_view name;
    std::string_view sheet;
    int frameWidth, frameHeight;
    int sheetFrames;  // the deflect sheet holds more frames than the short deflect plays
    int frames;
    double loopMs;
    std::string_view sequence = "demo";
};

const ShowcaseRow& showcaseRow(Showcase id);

// A new sprite of the showcase at the content centre in the top HUD layer, playing its one
// sequence from frame 1 without end; nullptr once the layer is gone.
std::shared_ptr<platform::Sprite> createShowcase(World& w, Showcase id);

}  // namespace game
