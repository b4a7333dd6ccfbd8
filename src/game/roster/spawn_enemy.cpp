#include "game/roster/spawn_enemy.hpp"

#include <string>

#include "game/hero/stat_formulas.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_health_bar.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::FixtureDef;
using Role = EnemyDef::Role;

FixtureDef sensor(FixtureDef f) {
    f.isSensor = true;
    return f;
}

// Element 1 then element 2, measured from the reference point (the body is made while the image
// is centred on it; the anchor moves afterwards).
void addBody(EnemyUnit& unit, const EnemyDef& def) {
    auto& physics = platform::physics();
    FixtureDef hurt = FixtureDef::box(def.hurtWidth, def.hurtHeight, 0, def.hurtOffsetY);
    switch (def.role) {
        case Role::Enemy:
            physics.addBody(unit, platform::BodyType::Dynamic,
                            {FixtureDef::circle(def.feetRadius), sensor(hurt)});
            break;
        case Role::Animal:
            physics.addBody(
                unit, platform::BodyType::Dynamic,
                {sensor(FixtureDef::box(2 * def.feetRadius, def.feetRadius)), sensor(hurt)});
            break;
        case Role::Townsperson:
            physics.addBody(unit, platform::BodyType::Static,
                            {sensor(FixtureDef::circle(def.talkRange)),
                             FixtureDef::box(def.hurtWidth, def.feetRadius)});
            break;
    }
    if (def.role != Role::Townsperson) physics.setFixedRotation(unit, true);
}

void giveStatistics(World& w, EnemyUnit& unit, const EnemyDef& def, std::optional<int> level) {
    auto hero = w.hero();
    unit.level = level ? *level : hero ? hero->level : 1;
    unit.power = def.power;
    unit.str = def.str;
    unit.def = def.def;
    unit.gear = def.gear;
    unit.maxHealth = def.maxHealth;
    unit.xpValue = def.xpValue;
    unit.luck = def.luck;
    unit.density = def.density;
    unit.attackSpeed = def.attackSpeed;
    scaleEnemyStats(w, unit);
    createHealthBar(w, unit);
}

}  // namespace

std::shared_ptr<EnemyUnit> spawnEnemy(World& w, const EnemyDef& def, double x, double y,
                                      bool aggressive, std::optional<int> level) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;

    auto sheet = platform::newImageSheet(def.sheet, def.sheetOptions);
    auto unit = platform::newSprite<EnemyUnit>(*layer, sheet, def.sequences);
    setCategory(*unit, Category::unit);
    unit->debugName = def.type;
    unit->x = unit->startX = x;
    unit->y = unit->startY = y;
    addBody(*unit, def);
    unit->anchorY = def.anchorY;

    unit->type = def.type;
    unit->attack = def.kind;
    unit->kind = def.role == Role::Animal ? "animal" : std::string(attackKindName(def.kind));
    unit->subType = def.subType;
    unit->isEnemy = def.role != Role::Townsperson;
    unit->isFriendly = def.role != Role::Enemy;
    unit->isBoss = def.isBoss;
    unit->isMapObject = true;
    unit->aggressive = aggressive;

    switch (def.role) {
        case Role::Enemy:
            giveStatistics(w, *unit, def, level);
            break;
        case Role::Animal:
            unit->health = 1;
            unit->isHittable = true;
            break;
        case Role::Townsperson:
            break;
    }
    if (unit->hasSequence("idle")) {
        unit->setSequence("idle");
        unit->play();
    }

    w.screen.enemyList.push_back(unit);
    if (def.role != Role::Townsperson) w.fight.timeScaledList.push_back(unit);
    return unit;
}

}  // namespace game
