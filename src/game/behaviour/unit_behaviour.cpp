/*
 * Starts a placed unit from its own data: the contact listener if its flag is set, the story boss
 * binding for any unit, and the wander for animals alone.
 */
#include "game/behaviour/unit_behaviour.hpp"

#include "game/behaviour/animal_wander.hpp"
#include "game/behaviour/enemy_patrol.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

void startUnitBehaviour(World& w, EnemyUnit& unit) {
    if (unit.listensToCollisions) {
        platform::physics().addCollisionListener(unit, whileVisiting(w, onEnemyCollision));
    }
    bindStoryBoss(w, unit);
    if (unit.kind == UnitKind::animal) animalPatrol(w, unit);
}

}  // namespace game
