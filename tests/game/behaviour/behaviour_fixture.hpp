#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_fixture.hpp"
#include "game/hero/target_markers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"

namespace behaviour_test {

// A visit past the tutorial with enemies whose sheet has every pose the behaviour asks for, so
// that the sprite shows exactly the name it was given.
class BehaviourTest : public combat_test::CombatTest {
  protected:
    static std::vector<platform::SequenceData> poses() {
        std::vector<platform::SequenceData> all;
        for (const char* facing : {"right", "left", "up", "down"}) {
            for (const std::string prefix : {"", "attack_", "idle_"}) {
                all.push_back({.name = prefix + facing});
            }
        }
        for (const char* name : {"idle", "death", "patrol", "eat", "walk", "beat"}) {
            all.push_back({.name = name});
        }
        return all;
    }

    // An enemy of the row (default: a common melee fighter) with every pose, not aggressive
    // unless asked, so that the hero's sensors leave it alone.
    std::shared_ptr<game::EnemyUnit> enemy(game::EnemyRow def, double x, double y,
                                           bool aggressive = false) {
        if (def.type == game::UnitType::none) def.type = game::UnitType::archer;
        def.sequences = poses();
        return spawn(def, x, y, aggressive);
    }

    // Puts the hero somewhere and his stand-off points round him, as the frame does.
    void putHero(double x, double y) {
        hero().x = x;
        hero().y = y;
        game::placeHeroTargetMarkers(w());
    }

    static platform::Point at(const platform::ObjRef& marker) {
        auto m = marker.lock();
        return {m->x, m->y};
    }
};

}  // namespace behaviour_test
