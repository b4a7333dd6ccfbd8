#pragma once
#include <memory>

namespace platform {
class Group;
class Sprite;
}  // namespace platform

namespace game {

struct Hero;

// A short effect of its own sheet played once where the hero stands: the drink's glow, a step's
// dust. `frames` frames of width x height in one row, as the sequence `sequence` over `ms`.
struct HeroEffect {
    const char* sheet;
    int frameWidth, frameHeight, frames;
    const char* sequence;
    double ms;
    const char* debugName;
};
std::shared_ptr<platform::Sprite> playEffectAtHero(platform::Group& layer, const Hero& hero,
                                                   const HeroEffect& effect);

}  // namespace game
