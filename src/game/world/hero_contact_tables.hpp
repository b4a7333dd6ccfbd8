#pragma once
#include <array>
#include <string_view>

namespace game {

// What the hero's contacts do, kind by kind, as data: the story scenes a contact starts, the
// talk offers beside townspeople and objects, and the animals' sounds.

// A story scene that starts when one of the hero's parts reaches part 1 of an object, while a
// story counter of `mapStage` stands at `from`; the counter moves to `to` and is saved.
struct ContactScene {
    std::string_view type;  // the object's type
    int heroPart;           // Hero::Element
    std::string_view counter;
    int from, to;
    bool needsBloodKingBeaten = false;
    std::string_view scenario;
};

inline constexpr std::array<ContactScene, 8> kContactScenes = {{
    {.type = "campFire",
     .heroPart = 4,
     .counter = "tutorialStory",
     .from = 2,
     .to = 3,
     .scenario = "scenarioTutorial2"},
    {.type = "campFire",
     .heroPart = 4,
     .counter = "hearthhoarderStory",
     .from = 5,
     .to = 6,
     .scenario = "scenarioEnding"},
    {.type = "medium",
     .heroPart = 3,
     .counter = "npc1",
     .from = 1,
     .to = 2,
     .scenario = "scenarioMedium1"},
    {.type = "ancient",
     .heroPart = 4,
     .counter = "bloodkingStory",
     .from = 6,
     .to = 7,
     .scenario = "scenarioAncient1"},
    {.type = "tarnished",
     .heroPart = 4,
     .counter = "warningStory",
     .from = 5,
     .to = 6,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioTarnished1"},
    {.type = "emperor",
     .heroPart = 3,
     .counter = "emperorStory",
     .from = 2,
     .to = 3,
     .needsBloodKingBeaten = true,
     .scenario = "scenarioEmperor2"},
    {.type = "huge",
     .heroPart = 4,
     .counter = "hugeStory",
     .from = 1,
     .to = 2,
     .scenario = "scenarioHuge1"},
    {.type = "dirtStory",
     .heroPart = 1,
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
    std::string_view talkingTo;
    std::string_view whichButton;
    TalkCondition condition = TalkCondition::None;
    // Leaving the object tests the condition again (for the activators it does not, so walking
    // away always ends the offer).
    bool retestedOnLeaving = false;
};

inline constexpr std::array<TalkOffer, 18> kTalkOffers = {{
    {.type = "merchantBread", .talkingTo = "merchantBread", .whichButton = "talk"},
    {.type = "blacksmith", .talkingTo = "blacksmith", .whichButton = "talk"},
    {.type = "merchant", .talkingTo = "merchant", .whichButton = "talk"},
    {.type = "crafter", .talkingTo = "crafter", .whichButton = "talk"},
    {.type = "skullVendor", .talkingTo = "skullVendor", .whichButton = "talk"},
    {.type = "grandma", .talkingTo = "grandma", .whichButton = "talk"},
    {.type = "scavengerNpc", .talkingTo = "scavengerNpc", .whichButton = "talk"},
    {.type = "bunny", .talkingTo = "bunny", .whichButton = "talk"},
    {.type = "flamer", .talkingTo = "flamer", .whichButton = "talk"},
    {.type = "oldMan", .talkingTo = "oldMan", .whichButton = "talk"},
    {.type = "activator",
     .talkingTo = "activator",
     .whichButton = "activator",
     .condition = TalkCondition::NoEnemyEngaged},
    {.type = "circuitActivator",
     .talkingTo = "circuitActivator",
     .whichButton = "circuitActivator",
     .condition = TalkCondition::HugeBeaten},
    {.type = "energizedCircuitActivator",
     .talkingTo = "energizedCircuitActivator",
     .whichButton = "energizedCircuitActivator"},
    {.type = "branchActivator", .talkingTo = "branchActivator", .whichButton = "activator"},
    {.type = "lava",
     .talkingTo = "lava",
     .whichButton = "activator",
     .condition = TalkCondition::LavaTwoOrThree,
     .retestedOnLeaving = true},
    {.type = "purple", .talkingTo = "purple", .whichButton = "activator"},
    {.type = "blueFire",
     .talkingTo = "blueFire",
     .whichButton = "activator",
     .condition = TalkCondition::NotCarried,
     .retestedOnLeaving = true},
    {.type = "blocker",
     .subType = "boneBlocker",
     .talkingTo = "boneBlocker",
     .whichButton = "activator"},
}};

// The button mode the talk offer that sets `talkingTo` to this name pops ("talk", "activator",
// ...); empty for a name no offer sets.
constexpr std::string_view offeredButton(std::string_view talkingTo) {
    for (const TalkOffer& offer : kTalkOffers) {
        if (offer.talkingTo == talkingTo) return offer.whichButton;
    }
    return {};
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

// The screen musics a campfire hands back to when the hero walks away; any other name plays the
// first.
inline constexpr std::array<std::string_view, 3> kScreenMusics = {"lurking", "earth", "mystery"};

}  // namespace game
