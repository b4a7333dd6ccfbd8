#pragma once
#include <memory>
#include <string>

#include "platform/display/sprite.hpp"

namespace game {

struct World;

// A one-shot hit animation ("explode" or "boom") 5 units above (x, y) in main2Group. It removes
// itself when its sequence's time has passed, held up by a hit-stop as the hero effects are.
std::shared_ptr<platform::Sprite> createEffect(World& w, double x, double y,
                                               const std::string& name);

// One of the 18 hero effects ("hit1" ... "heal2") at (x, y) in main2Group, mirrored when it lies
// at or right of the hero. It removes itself when its sequence's time has passed, by a transition
// so that a hit-stop holds it up just as it slows the animation. A name the sheet lacks is
// logged and the sprite goes again on the next frame.
std::shared_ptr<platform::Sprite> createHeroEffects(World& w, double x, double y,
                                                    const std::string& name);

}  // namespace game
