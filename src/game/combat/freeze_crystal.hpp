#pragma once
#include <memory>

#include "game/core/world_object.hpp"
#include "platform/display/sprite.hpp"

namespace game {

struct World;
struct EnemyUnit;

// The ice around a frozen unit or puzzle prop: three cracks, then it shatters and goes 600 ms
// later. It stands among the world's objects in the depth sort.
struct IceCrystal : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    static constexpr Category kCategory = Category::effect;
    bool isCrystal = true;
    int hitBox = 3;  // cracks left
    bool removalArmed = false;
};

// Makes the crystal over `frozen`: it grows in (tinted purple when the freeze counts as charged,
// which uses the charge up) and shatters after `ms`.
std::shared_ptr<IceCrystal> freezeAnimation(World& w, platform::Sprite& frozen, double ms);

// A hit on a frozen enemy: its ice cracks one stage, and the third crack shatters it and thaws
// the enemy before its time. A dead enemy's ice shatters at once.
void checkCrack(World& w, EnemyUnit& enemy);

// Breaks the crystal (once: the look, "breaking" and a shake) and removes it 600 ms later, however
// often it is asked.
void shatterCrystal(World& w, IceCrystal& crystal);

}  // namespace game
