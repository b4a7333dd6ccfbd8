#pragma once
#include "game/core/world_object.hpp"
#include "platform/display/sprite.hpp"

namespace game {

// A shot of an enemy or a boss, as whatever fires it makes it (setCategory with
// Category::enemyShot). The sword reads and writes these fields to strike it back; what a struck
// shot does next is its own handler's business. It never carries `isDead`.
struct EnemyProjectile : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    static constexpr Category kCategory = Category::enemyShot;

    bool smackable = false;     // the sword may strike it back
    double speedBox = 0;        // its speed, units per second
    bool smacked = false;       // struck back by the sword at least once
    bool isBullet = false;      // a fast body: continuous collision detection
    bool wallCollider = false;  // aimed shots, once armed: the first wall ends them
};

}  // namespace game
