#include "game/roster/spawn_enemy.hpp"

#include "game/behaviour/unit_behaviour.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_health_bar.hpp"
#include "game/roster/enemy_stats.hpp"
#include "game/roster/sequence_sets.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using Role = EnemyRow::Role;

// The form's rule for an element whose row does not say: fighters stand on solid feet and are
// hit through a sensor; animals are sensors throughout; a townsperson's talk range is a sensor
// around a solid base.
bool sensorByForm(Role role, bool isFeet) {
    switch (role) {
        case Role::Enemy:
            return !isFeet;
        case Role::Animal:
            return true;
        case Role::Townsperson:
            return isFeet;
    }
    return false;
}

platform::FixtureDef fixture(const BodyPart& p, Role role, bool isFeet) {
    auto f = p.shape == BodyPart::Shape::circle
                 ? platform::FixtureDef::circle(p.radius, p.x, p.y)
                 : platform::FixtureDef::box(2 * p.halfWidth, 2 * p.halfHeight, p.x, p.y);
    f.density = p.density.value_or(kFixtureDefaults.density);
    f.friction = p.friction.value_or(kFixtureDefaults.friction);
    f.bounce = p.bounce.value_or(kFixtureDefaults.bounce);
    f.isSensor = p.sensor.value_or(sensorByForm(role, isFeet));
    return f;
}

template <class T, class U>
void replace(T& value, const std::optional<U>& with) {
    if (with) value = *with;
}

// Steps 6 to 11 of the template for a fighter: statistics, level, hard mode, level variant.
void giveStatistics(World& w, EnemyUnit& unit, const EnemyRow& row, const SpawnArgs& args) {
    auto hero = w.hero();
    unit.level = levelFor(row, args.level, hero ? hero->level : 1);
    unit.power = row.power;
    unit.str = row.str;
    unit.def = row.def;
    unit.gear = row.gear;
    unit.maxHealth = row.maxHealth;
    unit.health = row.maxHealth;
    unit.xpValue = row.xpValue;
    unit.luck = row.luckIsLevel ? unit.level : row.luck;
    unit.attackSpeed = row.attackSpeed;
    if (row.attackSpeedRandom.second > 0) {
        unit.attackSpeed +=
            platform::random(row.attackSpeedRandom.first, row.attackSpeedRandom.second);
    }
    unit.moveSpeed = row.moveSpeed;
    unit.speedBox = row.speedBox;
    unit.attackKind = 0;

    if (w.isHardMode) {
        replace(unit.attackSpeed, row.hard.attackSpeed);
        replace(unit.str, row.hard.str);
        replace(unit.gear, row.hard.gear);
        replace(unit.def, row.hard.def);
    }
    if (const auto& v = row.variant;
        v && (unit.level >= v->fromLevel || (v->orStronger && unit.isStronger))) {
        replace(unit.attackSpeed, v->attackSpeed);
        replace(unit.power, v->power);
        replace(unit.str, v->str);
        replace(unit.def, v->def);
        replace(unit.gear, v->gear);
        replace(unit.maxHealth, v->maxHealth);
    }
    if (row.scaled) scaleEnemyStats(w, unit);
    if (row.beforeHealthBar) row.beforeHealthBar(w, unit, args);
    createHealthBar(w, unit);
}

EnemyState startState(const EnemyRow& row, const SpawnArgs& args) {
    switch (row.start) {
        case StartState::patrol:
            return EnemyState::patrol;
        case StartState::fromArgument:
            return args.initialState.value_or(EnemyState::patrol);
        case StartState::idle:
            return EnemyState::idle;
        case StartState::notpatrol:
            return EnemyState::notpatrol;
        case StartState::none:
            return EnemyState::none;
    }
    return EnemyState::patrol;
}

}  // namespace

std::vector<platform::FixtureDef> bodyFixtures(const EnemyRow& row) {
    platform::FixtureDef feet = fixture(row.feet, row.role, true);
    platform::FixtureDef hurt = fixture(row.hurt, row.role, false);
    feet.filter = kUnitFeetFilter;
    if (hurt.isSensor) hurt.filter = kUnitHurtSensorFilter;
    return {std::move(feet), std::move(hurt)};
}

std::shared_ptr<EnemyUnit> spawnEnemy(World& w, const EnemyRow& placed, double x, double y,
                                      const SpawnArgs& args) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    // A kind with a boss form is that form when placed as a boss, from its sheet to its bar.
    const EnemyRow& row = args.isBoss && placed.bossForm ? *placed.bossForm : placed;

    // 1-3. Sheet, sprite in the world layer, position and home.
    ResolvedSheet sheet = resolveSequenceSet(row.sheet);
    if (!row.sequences.empty()) sheet.sequences = row.sequences;
    auto unit = platform::newSprite<EnemyUnit>(
        *layer, platform::newImageSheet(sheet.path, sheet.sheet), std::move(sheet.sequences));
    EnemyUnit& e = *unit;
    setCategory(e, Category::unit);
    e.debugName = std::string(unitTypeName(row.type));
    e.x = e.initialX = x;
    e.y = e.initialY = y;

    // 4. The body: feet, then the hurt element; it never rotates.
    auto& physics = platform::physics();
    const auto bodyType = row.role == Role::Townsperson ? platform::BodyType::Static : row.body;
    std::vector<platform::FixtureDef> body = bodyFixtures(row);
    // A group of its own, which its shots share (fixtures.hpp); past the last, they start over.
    w.fight.lastUnitGroup = static_cast<std::int16_t>(w.fight.lastUnitGroup % kLastUnitGroup + 1);
    for (auto& f : body) f.filter.groupIndex = w.fight.lastUnitGroup;
    physics.addBody(e, bodyType, std::move(body));
    physics.setFixedRotation(e, true);

    // 5. Identity and anchors.
    const bool fighter = row.role == Role::Enemy;
    e.row = &row;
    e.type = row.type;
    if (row.role == Role::Animal) {
        e.kind = UnitKind::animal;
    } else if (fighter) {
        e.kind = row.kind;
    }
    e.subType = row.subType;
    e.sleep = row.sleeper ? Sleep::asleep : Sleep::never;
    e.isEnemy = row.role != Role::Townsperson;
    e.isBoss = row.isBoss || args.isBoss;
    e.isFriendly = !fighter;
    e.isMapObject = row.isMapObject;
    e.aggressive = fighter && row.aggressive.value_or(args.aggressive);
    e.spawnType = row.spawnType;
    e.oneAtaTime = row.oneAtaTime;
    e.isStronger = args.isStronger;
    if (args.number) e.number = *args.number;
    if (row.anchorX) e.anchorX = *row.anchorX;
    e.anchorY = row.anchorY;
    e.density = row.density;

    // The start sequence, then the mirror.
    if (!row.startSequence.empty()) {
        e.setSequence(row.startSequence);
        e.play();
    }
    if (row.mirror == EnemyRow::Mirror::always ||
        (row.mirror == EnemyRow::Mirror::halfTheTime && platform::random(0, 1) == 1)) {
        e.xScale = -1;
    }

    // 7. Patrol square and state.
    if (row.patrol) {
        e.patrolWaypoints = makePatrolSquare(e.initialX, e.initialY, row.patrol->halfWidth,
                                             row.patrol->halfHeight, row.patrol->jitter);
    }
    e.currentWaypointIndex = 1;
    e.state = startState(row, args);
    if (row.start == StartState::fromArgument) e.initialState = e.state;

    // 8-13. Fighters: statistics, scaling and the bar; animals: one hit's worth of health.
    if (fighter) {
        if (row.raiseToFront) e.toFront();
        giveStatistics(w, e, row, args);
    } else if (row.role == Role::Animal) {
        e.health = 1;
        e.isHittable = true;
        e.isDead = false;
    } else {
        e.timers.reset();  // a townsperson has no behaviour to time
    }

    // 15. The enemies' contact handler (bosses, animals and townspeople have none).
    e.listensToCollisions = fighter && row.listensToCollisions;
    startUnitBehaviour(w, e);

    // 16. The lists.
    w.screen.enemyList.push_back(unit);
    if (row.role != Role::Townsperson) w.fight.timeScaledList.push_back(unit);
    return unit;
}

}  // namespace game
