#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "game/contacts/hero_contacts.hpp"
#include "game/core/button_layout.hpp"
#include "game/core/enemy_state_kind.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/hud_button.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
// Failures name the target, the layout or the state.
inline void PrintTo(TalkTarget t, std::ostream* os) {
    *os << talkTargetName(t);
}
inline void PrintTo(ButtonLayout b, std::ostream* os) {
    *os << buttonLayoutName(b);
}
inline void PrintTo(EnemyState s, std::ostream* os) {
    *os << enemyStateName(s);
}
}  // namespace game

namespace contacts_test {

using Role = game::EnemyRow::Role;

// A world visit past the tutorial's first scene, with contacts delivered to the hero's handler
// as the physics would deliver them.
class ContactsTest : public world_test::WorldTest {
  protected:
    void SetUp() override {
        writeSave(1, record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}}));
        enterWorld();
    }

    void contact(platform::DisplayObject& other, int heroPart, int otherPart, bool began = true) {
        platform::CollisionEvent e;
        e.phase = began ? platform::CollisionPhase::Began : platform::CollisionPhase::Ended;
        e.self = &hero();
        e.other = &other;
        e.selfElement = heroPart;
        e.otherElement = otherPart;
        e.selfRef = hero().weak_from_this();
        e.otherRef = other.weak_from_this();
        game::onHeroCollision(w(), e);
    }
    void leave(platform::DisplayObject& other, int heroPart, int otherPart) {
        contact(other, heroPart, otherPart, false);
    }

    // A prop far from the hero (its body never meets his) unless placed otherwise.
    std::shared_ptr<game::MapProp> prop(const std::string& type, double x = 1200, double y = 400) {
        return game::spawnProp(w(),
                               {.image = "Test/prop.png",
                                .body = {game::PropElement::box(6, 4)},
                                .type = propKind(type)},
                               x, y);
    }
    std::shared_ptr<game::EnemyUnit> townsperson(const std::string& type, double x = 1200,
                                                 double y = 400) {
        // A talk range that reaches the hero standing 20 beside it.
        return spawn(kindOf(type, {.role = Role::Townsperson, .feet = game::circle(30)}), x, y,
                     false);
    }

    bool talkShown() {
        h.advanceMs(120);  // the pop ends after 85 ms
        return w().hud.talkButton.lock()->isVisible;
    }
};

}  // namespace contacts_test
