#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "game/core/button_layout.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/prop_type.hpp"
#include "game/core/talk_target.hpp"
#include "game/core/unit_type.hpp"

namespace game {

// What the hero's contacts do, kind by kind, as data: the story scenes a contact starts and the
// talk offers beside townspeople and objects.

// The kind of object a contact row is about: a unit's type or a prop's.
struct ContactKind {
    constexpr ContactKind(UnitType t) : unit(t) {}
    constexpr ContactKind(PropType t) : prop(t) {}
    UnitType unit = UnitType::none;
    PropType prop = PropType::none;
};

// A story scene that starts when one of the hero's parts reaches part 1 of an object, while a
// story counter of `mapStage` stands at `from`; the counter moves to `to` and is saved.
struct ContactScene {
    ContactKind type;  // the object's kind
    int heroPart;      // kFeet, kAggro or kTarget
    std::string_view counter;
    int from, to;
    bool needsBloodKingBeaten = false;
    std::string_view scenario;
    std::string_view logLine = {};  // printed once the scene has started; empty: none
};

inline constexpr std::array<ContactScene, 8> kContactScenes = {{
    {.type = PropType::campFire,
     .heroPart = kTarget,
     .counter = "tutorialStory",
     .from = 2,
     .to = 3,
     .scenario = "scenarioTutorial2"},
    {.type = PropType::campFire,
     .heroPart = kTarget,
     .counter = "hearthhoarderStory",
     .from = 5,
     .to = 6,
     .scenario = "scenarioEnding"},
    {.type = UnitType::medium,
     .heroPart = kAggro,
     .counter = "npc1",
     .from = 1,
     .to = 2,
     .scenario = "scenarioMedium1"},
    {.type = UnitType::ancient,
     .heroPart = kTarget,
     .counter = "bloodkingStory",
     .from = 6,
     .to = 7,
     .scenario = "scenarioAncient1"},
    {.type = UnitType::tarnished,
     .heroPart = kTarget,
     .counter = "warningStory",
     .from = 5,
     .to = 6,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioTarnished1"},
    {.type = UnitType::emperor,
     .heroPart = kAggro,
     .counter = "emperorStory",
     .from = 2,
     .to = 3,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioEmperor2"},
    {.type = UnitType::huge,
     .heroPart = kTarget,
     .counter = "hugeStory",
     .from = 1,
     .to = 2,
     .scenario = "scenarioHuge1"},
    {.type = PropType::dirtStory,
     .heroPart = kFeet,
     .counter = "warningStory",
     .from = 8,
     .to = 9,
     .scenario = "scenarioWarning7",
     .logLine = "i touch dirt"},
}};

// When an object other than the campfire is offered to the talk button.
enum class TalkCondition {
    None,
    NoEnemyEngaged,  // while no enemy is engaged with the hero
    HugeBeaten,      // once the boss "huge" is beaten
    LavaTwoOrThree,  // while `lavaNumber` is 2 or 3
    NotCarried,      // while the object is not being carried
};

// A townsperson or object whose talk range (part 1) offers the talk button to the hero's feet.
// The campfire, whose offer depends on whether it is lit, is not among them.
struct TalkOffer {
    ContactKind type;
    std::string_view subType;  // empty: any
    TalkTarget talkingTo;
    ButtonLayout whichButton;
    TalkCondition condition = TalkCondition::None;
    // Leaving the object tests the condition again (for the activators it does not, so walking
    // away always ends the offer).
    bool retestedOnLeaving = false;
};

inline constexpr std::array<TalkOffer, 18> kTalkOffers = {{
    {.type = UnitType::merchantBread,
     .talkingTo = TalkTarget::merchantBread,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::blacksmith,
     .talkingTo = TalkTarget::blacksmith,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::merchant,
     .talkingTo = TalkTarget::merchant,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::crafter,
     .talkingTo = TalkTarget::crafter,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::skullVendor,
     .talkingTo = TalkTarget::skullVendor,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::grandma,
     .talkingTo = TalkTarget::grandma,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::scavengerNpc,
     .talkingTo = TalkTarget::scavengerNpc,
     .whichButton = ButtonLayout::talk},
    {.type = UnitType::bunny, .talkingTo = TalkTarget::bunny, .whichButton = ButtonLayout::talk},
    {.type = UnitType::flamer, .talkingTo = TalkTarget::flamer, .whichButton = ButtonLayout::talk},
    {.type = UnitType::oldMan, .talkingTo = TalkTarget::oldMan, .whichButton = ButtonLayout::talk},
    {.type = PropType::activator,
     .talkingTo = TalkTarget::activator,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::NoEnemyEngaged},
    {.type = PropType::circuitActivator,
     .talkingTo = TalkTarget::circuitActivator,
     .whichButton = ButtonLayout::circuitActivator,
     .condition = TalkCondition::HugeBeaten},
    {.type = PropType::energizedCircuitActivator,
     .talkingTo = TalkTarget::energizedCircuitActivator,
     .whichButton = ButtonLayout::energizedCircuitActivator},
    {.type = PropType::branchActivator,
     .talkingTo = TalkTarget::branchActivator,
     .whichButton = ButtonLayout::activator},
    {.type = PropType::lava,
     .talkingTo = TalkTarget::lava,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::LavaTwoOrThree,
     .retestedOnLeaving = true},
    {.type = PropType::purple,
     .talkingTo = TalkTarget::purple,
     .whichButton = ButtonLayout::activator},
    {.type = PropType::blueFire,
     .talkingTo = TalkTarget::blueFire,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::NotCarried,
     .retestedOnLeaving = true},
    {.type = PropType::blocker,
     .subType = "boneBlocker",
     .talkingTo = TalkTarget::boneBlocker,
     .whichButton = ButtonLayout::activator},
}};

// The button mode the talk offer that sets `talkingTo` to this target pops (talk, activator,
// ...); nothing for a target no offer sets.
constexpr std::optional<ButtonLayout> offeredButton(TalkTarget talkingTo) {
    for (const TalkOffer& offer : kTalkOffers) {
        if (offer.talkingTo == talkingTo) return offer.whichButton;
    }
    return std::nullopt;
}

}  // namespace game
