// What an attack leaves on the field goes at its own time, whatever becomes of the unit that
// made it: each technique family is started, its maker killed and taken off the field in the
// middle of it, and after the longest lifetime of its effects none of them is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_charges.hpp"
#include "game/behaviour/enemy_hit_box.hpp"
#include "game/behaviour/enemy_shots.hpp"
#include "game/behaviour/special_attacks.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"

namespace {

using behaviour_test::FightTest;

class AttackLeftoversTest : public FightTest {};

TEST_F(AttackLeftoversTest, NothingAnAttackMadeOutlivesItsTimeWhenItsMakerDiesMidway) {
    using Start = std::function<void(game::World&, game::EnemyUnit&, game::Hero&)>;
    const struct {
        const char* family;
        game::UnitType type;
        double dx, dy;
        Start start;
        double killAt;                  // ms after the start
        std::vector<std::string> made;  // what must be on the field by then (or soon after)
        std::vector<std::string> gone;  // what must be gone at the end
    } rows[] = {
        {"explosive arrow",
         game::UnitType::archer,
         -126,
         6,
         [](auto& w, auto& e, auto& hero) { game::shootArrowBomb(w, e, hero); },
         400,
         {"arrowBomb"},
         {"arrowBomb", "arrowBlast", "arrowExplosion"}},
        {"lobbed bomb",
         game::UnitType::gunner,
         -80,
         -20,
         [](auto& w, auto& e, auto& hero) { game::lobEnemyBomb(w, e, hero); },
         550,
         {"lobbedBomb", "bombShadow"},
         {"lobbedBomb", "bombShadow", "bombBlast"}},
        {"lunge",
         game::UnitType::guard,
         200,
         0,
         [](auto& w, auto& e, auto&) { game::enemyChargeAttack(w, e, "attack_left"); },
         260,
         {"lungeStrike"},
         {"lungeStrike"}},
        {"self-destruction",
         game::UnitType::ballTank,
         150,
         0,
         [](auto& w, auto& e, auto&) { game::enemyChargeAttack(w, e, "attack_left"); },
         780,
         {"tankBlast"},
         {"tankBlast"}},
        {"discharge",
         game::UnitType::spider,
         100,
         0,
         [](auto& w, auto& e, auto&) { game::enemyChargeAttack(w, e, "attack_left"); },
         320,
         {"spiderDischarge"},
         {"spiderDischarge", "spiderLightning"}},
        {"hit box",
         game::UnitType::mud,
         200,
         0,
         [](auto& w, auto& e, auto&) { game::spawnEnemyHitBox(w, e, "attack_left"); },
         20,
         {"enemyHitBox"},
         {"enemyHitBox"}},
        {"laser",
         game::UnitType::spitter,
         100,
         0,
         [](auto& w, auto& e, auto&) { game::fireEnemyLaser(w, e); },
         420,
         {"enemyLaser"},
         {"enemyLaser"}},
        {"lightning",
         game::UnitType::caster,
         100,
         0,
         [](auto& w, auto& e, auto&) { game::fireRadialBurst(w, e); },
         100,
         {"lightningArea"},
         {"lightningArea", "lightningStrike"}},
        {"duel blow",
         game::UnitType::blaster,
         60,
         20,
         [](auto& w, auto& e, auto& hero) { game::blasterAttack(w, e, hero); },
         250,
         {"duelBlow"},
         {"duelBlow"}},
    };
    hero().isDashing = true;  // nothing goes off on him: each effect runs its full time
    hero().health = hero().maxHealth = 100000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.family);
        auto e = fighter(r.type, r.dx, r.dy);
        e->facing = r.dx < 0 ? game::Facing::right : game::Facing::left;
        start();
        r.start(w(), *e, hero());
        to(r.killAt);
        e->isHittable = true;  // whatever grace the technique gave it
        game::enemyTakeDamage(w(), *e, e->maxHealth * 10);
        EXPECT_TRUE(e->isDead);
        e->removeSelf();  // the dead unit leaves the field at once: its own timers go with it
        for (const auto& name : r.made) {
            bool seen = one(name) != nullptr;
            for (int i = 0; i < 90 && !seen; ++i) {
                h.step();
                seen = one(name) != nullptr;
            }
            EXPECT_TRUE(seen) << name;
        }
        h.advanceMs(7000);
        for (const auto& name : r.gone) EXPECT_EQ(one(name), nullptr) << name;
    }
}

}  // namespace
