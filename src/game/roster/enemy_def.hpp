#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/roster/attack_kind.hpp"
#include "platform/display/sprite.hpp"

namespace game {

// What a unit is made of. The defaults are the common template; a kind's row sets only what
// differs from it.
struct EnemyDef {
    // Fighting units, animals (friendly, no level or bar) and townspeople (friendly, static,
    // a talk range instead of feet).
    enum class Role { Enemy, Animal, Townsperson };

    std::string type;
    AttackKind kind = AttackKind::melee;  // animals take "animal" as their kind instead
    std::string subType;
    Role role = Role::Enemy;
    bool isBoss = false;

    // The sprite; the reference point (the feet) lies at anchorY of the frame.
    std::string sheet;
    platform::SheetOptions sheetOptions{.frameWidth = 32, .frameHeight = 32, .numFrames = 1};
    std::vector<platform::SequenceData> sequences = {
        {.name = "idle", .start = 1, .count = 1},
        {.name = "death", .start = 1, .count = 1, .loopCount = 1},
    };
    double anchorY = 0.5;

    // The body, measured from the reference point: the feet circle (or an animal's feet box, or
    // a townsperson's talk range) and the hurt sensor (a townsperson's small solid).
    double feetRadius = 6;
    double hurtWidth = 14, hurtHeight = 18, hurtOffsetY = -6;
    double talkRange = 30;

    // Base statistics before the level scaling.
    int power = 10, str = 10, def = 5, gear = 2, maxHealth = 40, xpValue = 10, luck = 3;
    std::optional<double> density;
    double attackSpeed = 1500;
};

}  // namespace game
