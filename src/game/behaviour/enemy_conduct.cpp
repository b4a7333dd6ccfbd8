/*
 * Holds the table of enemy types that behave differently from the common enemy, and looks a type
 * up in it. A row names just the fields that differ; the others keep the defaults of EnemyConduct.
 */
#include "game/behaviour/enemy_conduct.hpp"

#include <array>

namespace game {
namespace {

using OnPatrol = EnemyConduct::OnPatrol;

constexpr EnemyConduct kCommonEnemy{};

// Every toad kind has the type "toad".
constexpr std::array kConducts = {
    EnemyConduct{.type = "guard", .onPatrol = OnPatrol::standIdle},
    EnemyConduct{.type = "botBomb", .onPatrol = OnPatrol::standIdle},
    EnemyConduct{.type = "panda", .movesByItsMoves = true},
    EnemyConduct{.type = "darkHunter", .movesByItsMoves = true},
    EnemyConduct{.type = "ballTankActivator", .fights = false},
    EnemyConduct{.type = "rocketActivator", .fights = false},
    EnemyConduct{.type = "hunter", .keepsFar = true},
    EnemyConduct{.type = "scavenger", .keepsFar = true},
    EnemyConduct{.type = "tick", .keepsFar = true},
    EnemyConduct{.type = "scifiArcher", .keepsFar = true},
    EnemyConduct{.type = "scifiArcherDark", .keepsFar = true},
    EnemyConduct{.type = "summoner", .keepsFar = true},
    EnemyConduct{.type = "spitter", .keepsFar = true},
    EnemyConduct{.type = "toad", .keepsFar = true},
    EnemyConduct{.type = "minion", .keepsFar = true},
    EnemyConduct{.type = "mech", .keepsFar = true},
    EnemyConduct{.type = "shotGun", .keepsFar = true},
    EnemyConduct{.type = "shotGunDark", .keepsFar = true},
    EnemyConduct{.type = "wheel", .keepsFar = true},
    EnemyConduct{.type = "tooth", .keepsFar = true},
};

}  // namespace

const EnemyConduct& conductOf(std::string_view type) {
    // The whole name must match, which is why "scifiArcher" and "scifiArcherDark" have a row each.
    // The first match wins, so a second row for the same type would have no effect.
    for (const EnemyConduct& row : kConducts) {
        if (row.type == type) return row;
    }
    // Table and default live as long as the program, so callers may keep the reference.
    return kCommonEnemy;
}

}  // namespace game
