#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "game/core/button_layout.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/talk_target.hpp"

namespace game {

// What the hero's contacts do, kind by kind, as data: the story scenes a contact starts, the
// talk offers beside townspeople and objects, and the animals' sounds.

// A story scene that starts when one of the hero's parts reaches part 1 of an object, while a
// story counter of `mapStage` stands at `from`; the counter moves to `to` and is saved.
struct ContactScene {
    std::string_view type;  // the object's type
    int heroPart;           // kFeet, kAggro or kTarget
    std::string_view counter;
    int from, to;
    bool needsBloodKingBeaten = false;
    std::string_view scenario;
};

inline constexpr std::array<ContactScene, 8> kContactScenes = {{
    {.type = "campFire",
     .heroPart = kTarget,
     .counter = "tutorialStory",
     .from = 2,
     .to = 3,
     .scenario = "scenarioTutorial2"},
    {.type = "campFire",
     .heroPart = kTarget,
     .counter = "hearthhoarderStory",
     .from = 5,
     .to = 6,
     .scenario = "scenarioEnding"},
    {.type = "medium",
     .heroPart = kAggro,
     .counter = "npc1",
     .from = 1,
     .to = 2,
     .scenario = "scenarioMedium1"},
    {.type = "ancient",
     .heroPart = kTarget,
     .counter = "bloodkingStory",
     .from = 6,
     .to = 7,
     .scenario = "scenarioAncient1"},
    {.type = "tarnished",
     .heroPart = kTarget,
     .counter = "warningStory",
     .from = 5,
     .to = 6,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioTarnished1"},
    {.type = "emperor",
     .heroPart = kAggro,
     .counter = "emperorStory",
     .from = 2,
     .to = 3,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioEmperor2"},
    {.type = "huge",
     .heroPart = kTarget,
     .counter = "hugeStory",
     .from = 1,
     .to = 2,
     .scenario = "scenarioHuge1"},
    {.type = "dirtStory",
     .heroPart = kFeet,
     .counter = "warningStory",
     .from = 8,
     .to = 9,
     .scenario = "scenarioWarning7"},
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
    std::string_view type;
    std::string_view subType;  // empty: any
    TalkTarget talkingTo;
    ButtonLayout whichButton;
    TalkCondition condition = TalkCondition::None;
    // Leaving the object tests the condition again (for the activators it does not, so walking
    // away always ends the offer).
    bool retestedOnLeaving = false;
};

inline constexpr std::array<TalkOffer, 18> kTalkOffers = {{
    {.type = "merchantBread",
     .talkingTo = TalkTarget::merchantBread,
     .whichButton = ButtonLayout::talk},
    {.type = "blacksmith", .talkingTo = TalkTarget::blacksmith, .whichButton = ButtonLayout::talk},
    {.type = "merchant", .talkingTo = TalkTarget::merchant, .whichButton = ButtonLayout::talk},
    {.type = "crafter", .talkingTo = TalkTarget::crafter, .whichButton = ButtonLayout::talk},
    {.type = "skullVendor",
     .talkingTo = TalkTarget::skullVendor,
     .whichButton = ButtonLayout::talk},
    {.type = "grandma", .talkingTo = TalkTarget::grandma, .whichButton = ButtonLayout::talk},
    {.type = "scavengerNpc",
     .talkingTo = TalkTarget::scavengerNpc,
     .whichButton = ButtonLayout::talk},
    {.type = "bunny", .talkingTo = TalkTarget::bunny, .whichButton = ButtonLayout::talk},
    {.type = "flamer", .talkingTo = TalkTarget::flamer, .whichButton = ButtonLayout::talk},
    {.type = "oldMan", .talkingTo = TalkTarget::oldMan, .whichButton = ButtonLayout::talk},
    {.type = "activator",
     .talkingTo = TalkTarget::activator,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::NoEnemyEngaged},
    {.type = "circuitActivator",
     .talkingTo = TalkTarget::circuitActivator,
     .whichButton = ButtonLayout::circuitActivator,
     .condition = TalkCondition::HugeBeaten},
    {.type = "energizedCircuitActivator",
     .talkingTo = TalkTarget::energizedCircuitActivator,
     .whichButton = ButtonLayout::energizedCircuitActivator},
    {.type = "branchActivator",
     .talkingTo = TalkTarget::branchActivator,
     .whichButton = ButtonLayout::activator},
    {.type = "lava",
     .talkingTo = TalkTarget::lava,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::LavaTwoOrThree,
     .retestedOnLeaving = true},
    {.type = "purple", .talkingTo = TalkTarget::purple, .whichButton = ButtonLayout::activator},
    {.type = "blueFire",
     .talkingTo = TalkTarget::blueFire,
     .whichButton = ButtonLayout::activator,
     .condition = TalkCondition::NotCarried,
     .retestedOnLeaving = true},
    {.type = "blocker",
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

// The sound an animal makes when it comes into the hero's aggro circle.
struct AnimalSound {
    std::string_view type, sound;
};
inline constexpr std::array<AnimalSound, 4> kAnimalSounds = {{
    {"elk", "deer"},
    {"deer", "deer"},
    {"fox", "fox"},
    {"rat", "mouse"},
}};

}  // namespace game
