#include "game/services/talk.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>

#include "game/records/hud_button.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/services/key_items.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

// ---- The rows ---------------------------------------------------------------------------------

// What a row may ask of the record and the screen besides its speaker's counter.
enum class Check {
    none,
    beaten,          // the boss `key` is beaten (its flag in `boss` is false)
    holdsItem,       // at least one of `key` in `inventory`
    holdsKeyItem,    // at least one of `key` in `keyItems`
    owns,            // the ability `key` is owned
    carriesSoul,     // the robot carries a bone soul
    carriesFire,     // the robot carries the blue fire
    fiveAdsWatched,  // five rewarded videos or more watched since start-up
    lavaIn,          // `lavaNumber` lies from lo to hi
    boneGateIn,      // `boneBlockerNumber` lies from lo to hi
};
struct TalkCheck {
    Check check = Check::none;
    std::string_view key = {};
    int lo = 0, hi = 0;
};
constexpr TalkCheck beaten(std::string_view boss) {
    return {Check::beaten, boss};
}

// Any value of the counter (and the rows of a speaker without one).
constexpr int kAnyValue = std::numeric_limits<int>::min();
// The counter stays as it is.
constexpr int kStays = 0;

// One line of a speaker's table, read top down: the first row whose counter value and checks
// all hold starts its scenario and, when it has one, moves the counter on to `next`. A row with
// `orAtRandom` starts one of its two scenarios, drawn at random.
struct TalkRow {
    int at = kAnyValue;
    TalkCheck when[3] = {};
    std::string_view scenario;
    int next = kStays;
    std::string_view orAtRandom = {};
};

// Whom a table speaks for and the story counter in `mapStage` it reads (none for a speaker
// without one).
struct TalkTable {
    TalkTarget who;
    std::string_view counter;
    std::span<const TalkRow> rows;
};

constexpr TalkRow kBlacksmith[] = {
    {.at = 1, .scenario = "scenarioBlacksmith1", .next = 2},
    {.at = 2, .scenario = "scenarioBlacksmith2", .next = 3},
    {.at = 3, .when = {beaten("bloodKing")}, .scenario = "scenarioBlacksmith4", .next = 4},
    {.at = 4, .when = {beaten("heart")}, .scenario = "scenarioBlacksmith5", .next = 5},
    {.scenario = "scenarioBlacksmith3"},
};

constexpr TalkRow kBread[] = {
    {.at = 1, .scenario = "scenarioMerchantBread1", .next = 2},
    {.at = 2, .when = {beaten("bloodKing")}, .scenario = "scenarioMerchantBread2", .next = 3},
    {.at = 2, .scenario = "scenarioMerchantBread1"},
    {.at = 3, .when = {beaten("tarnished")}, .scenario = "scenarioMerchantBread3", .next = 4},
    {.at = 3, .scenario = "scenarioMerchantBread1"},
    {.at = 4, .when = {beaten("emperor")}, .scenario = "scenarioMerchantBread4", .next = 5},
    {.at = 4, .scenario = "scenarioMerchantBread2"},
    {.at = 5, .when = {beaten("tarnished")}, .scenario = "scenarioMerchantBread5", .next = 6},
    {.at = 5, .scenario = "scenarioMerchantBread3"},
    {.at = 6, .when = {beaten("heart")}, .scenario = "scenarioMerchantBread6", .next = 7},
    {.at = 6, .scenario = "scenarioMerchantBread3"},
    {.scenario = "scenarioMerchantBread1"},
};

constexpr TalkRow kMerchant[] = {
    {.at = 1, .scenario = "scenarioMerchant1", .next = 2},
    {.at = 2, .scenario = "scenarioMerchant2", .next = 3},
    {.at = 3, .when = {beaten("bloodKing")}, .scenario = "scenarioMerchant4", .next = 4},
    {.at = 4, .when = {beaten("tarnished")}, .scenario = "scenarioMerchant5", .next = 5},
    {.at = 5, .when = {beaten("heart")}, .scenario = "scenarioMerchant6", .next = 6},
    {.scenario = "scenarioMerchant3"},
};

// The metal is only looked at, never taken.
constexpr TalkRow kCrafter[] = {
    {.at = 1, .scenario = "scenarioCrafter", .next = 2},
    {.at = 2, .when = {beaten("bloodKing")}, .scenario = "scenarioCrafter3", .next = 3},
    {.at = 3, .when = {beaten("tarnished")}, .scenario = "scenarioCrafter4", .next = 4},
    {.at = 4,
     .when = {beaten("emperor"), beaten("darkHunter"), {Check::holdsItem, "metal"}},
     .scenario = "scenarioCrafter7",
     .next = 5},
    {.at = 4, .when = {beaten("emperor")}, .scenario = "scenarioCrafter6"},
    {.at = 4, .when = {beaten("darkHunter")}, .scenario = "scenarioCrafter5"},
    {.at = 5, .when = {beaten("heart")}, .scenario = "scenarioCrafter8", .next = 6},
    {.scenario = "scenarioCrafter2"},
};

constexpr TalkRow kSkullVendor[] = {
    {.at = 1, .scenario = "scenarioSkullVendor", .next = 2},
    {.at = 2, .when = {beaten("tarnished")}, .scenario = "scenarioSkullVendor3", .next = 3},
    {.at = 3, .when = {beaten("heart")}, .scenario = "scenarioSkullVendor4", .next = 4},
    {.scenario = "scenarioSkullVendor2"},
};

constexpr TalkRow kGrandma[] = {
    {.at = 1, .scenario = "scenarioGrandma", .next = 2},
    {.at = 2, .when = {beaten("bloodKing")}, .scenario = "scenarioGrandma3", .next = 3},
    {.at = 3, .when = {beaten("tarnished")}, .scenario = "scenarioGrandma2", .next = 4},
    {.at = 4, .when = {beaten("emperor")}, .scenario = "scenarioGrandma5", .next = 5},
    {.at = 5, .when = {beaten("heart")}, .scenario = "scenarioGrandma6", .next = 6},
    {.scenario = "scenarioGrandma4"},
};

constexpr TalkRow kOldMan[] = {
    {.at = 1, .scenario = "scenarioOldMan1", .next = 2},
    {.at = 2, .when = {beaten("tarnished")}, .scenario = "scenarioOldMan2", .next = 3},
    {.at = 3, .when = {beaten("heart")}, .scenario = "scenarioOldMan4", .next = 4},
    {.scenario = "scenarioOldMan3"},
};

// The first talk skips 2: his fight moves the counter on from 3.
constexpr TalkRow kScavenger[] = {
    {.at = 1, .scenario = "scenarioScavenger1", .next = 3},
    {.scenario = "scenarioScavenger2"},
};

constexpr TalkRow kBunny[] = {
    {.at = 1, .scenario = "scenarioBunny1", .next = 2},
    {.at = 2, .scenario = "scenarioBunny2", .next = 3},
    {.when = {{Check::fiveAdsWatched}}, .scenario = "scenarioBunny5"},
    {.scenario = "scenarioBunny3", .orAtRandom = "scenarioBunny4"},
};

constexpr TalkRow kFlamer[] = {{.scenario = "scenarioFlamer1"}};

constexpr TalkRow kCircuit[] = {
    {.when = {{Check::holdsKeyItem, "circuit"}}, .scenario = "scenarioCircuit1"},
    {.scenario = "scenarioCircuit2"},
};

// Without an energized circuit the story moves on to 16; a story already further stays where it
// is (counters never move back).
constexpr TalkRow kEnergizedCircuit[] = {
    {.when = {{Check::holdsKeyItem, "energizedCircuit"}}, .scenario = "scenarioEnergizedCircuit1"},
    {.scenario = "scenarioEnergizedCircuit2", .next = 16},
};

constexpr TalkRow kBlueFire[] = {
    {.at = 1, .scenario = "scenarioBlueFire1", .next = 2},
    {.scenario = "scenarioBlueFire2"},
};

// A gate numbered outside 1 to 6 says nothing.
constexpr TalkRow kBoneGate[] = {
    {.when = {{Check::carriesSoul}}, .scenario = "scenarioBoneSoul2"},
    {.when = {{Check::boneGateIn, {}, 1, 6}}, .scenario = "scenarioBoneSoul1"},
};

constexpr TalkRow kBranchGate[] = {
    {.when = {{Check::carriesFire}}, .scenario = "scenarioBranchActivator2"},
    {.scenario = "scenarioBranchActivator1"},
};

constexpr TalkRow kLava[] = {
    {.when = {{Check::owns, "freeze"}}, .scenario = "scenarioLava2"},
    {.when = {{Check::lavaIn, {}, 1, 2}}, .scenario = "scenarioLava1"},
    {.when = {{Check::lavaIn, {}, 3, 3}}, .scenario = "scenarioLava3"},
    {.scenario = "scenarioLava2"},
};

constexpr TalkRow kPurple[] = {
    {.when = {{Check::owns, "freezeLv2"}}, .scenario = "scenarioPurple2"},
    {.scenario = "scenarioPurple1"},
};

constexpr std::array<TalkTable, 17> kTalkTables = {{
    {TalkTarget::blacksmith, "blacksmithStory", kBlacksmith},
    {TalkTarget::merchantBread, "breadStory", kBread},
    {TalkTarget::merchant, "merchantStory", kMerchant},
    {TalkTarget::crafter, "mrtraderStory", kCrafter},
    {TalkTarget::skullVendor, "skullStory", kSkullVendor},
    {TalkTarget::grandma, "fruitVendorStory", kGrandma},
    {TalkTarget::oldMan, "npc3", kOldMan},
    {TalkTarget::scavengerNpc, "scavengerStory", kScavenger},
    {TalkTarget::bunny, "bunnyLady", kBunny},
    {TalkTarget::flamer, {}, kFlamer},
    {TalkTarget::circuitActivator, {}, kCircuit},
    {TalkTarget::energizedCircuitActivator, "tutorialStory", kEnergizedCircuit},
    {TalkTarget::blueFire, "blueFireStory", kBlueFire},
    {TalkTarget::boneBlocker, {}, kBoneGate},
    {TalkTarget::branchActivator, {}, kBranchGate},
    {TalkTarget::lava, {}, kLava},
    {TalkTarget::purple, {}, kPurple},
}};

// ---- Reading them ----------------------------------------------------------------------------

bool within(int n, const TalkCheck& c) {
    return n >= c.lo && n <= c.hi;
}

bool holds(const World& w, const TalkCheck& c) {
    const GameData& record = w.gameData;
    switch (c.check) {
        case Check::none:
            return true;
        case Check::beaten:
            return !record.bossAlive(c.key);
        case Check::holdsItem:
            return record.itemCount(c.key) >= 1;
        case Check::holdsKeyItem:
            return record.integer("keyItems", c.key) >= 1;
        case Check::owns:
            return record.flag("ability", c.key);
        case Check::carriesSoul:
            return w.party.boneSoulCarriedisCarried;
        case Check::carriesFire:
            return w.party.blueFireCarriedisCarried;
        case Check::fiveAdsWatched:
            return w.ctx.app.timesWatchAd >= 5;
        case Check::lavaIn:
            return within(w.screen.lavaNumber, c);
        case Check::boneGateIn:
            return within(w.screen.boneBlockerNumber, c);
    }
    return false;
}

const TalkTable* tableFor(TalkTarget who) {
    auto it = std::find_if(kTalkTables.begin(), kTalkTables.end(),
                           [who](const TalkTable& t) { return t.who == who; });
    return it == kTalkTables.end() ? nullptr : &*it;
}

void start(World& w, std::string_view scenario) {
    w.ctx.story.startScenario(std::string(scenario));
}

// The first row that holds starts its scenario; false when none does.
bool talkByTable(World& w, const TalkTable& table) {
    GameData& record = w.gameData;
    const std::string counter(table.counter);
    const int value = counter.empty() ? kAnyValue : record.integer("mapStage", counter);
    for (const TalkRow& row : table.rows) {
        if (row.at != kAnyValue && row.at != value) continue;
        if (!std::ranges::all_of(row.when, [&w](const TalkCheck& c) { return holds(w, c); })) {
            continue;
        }
        // Saved before the scene plays: a scene cut short by leaving the game still counts.
        if (row.next != kStays && !counter.empty()) {
            record.set("mapStage", counter, std::max(value, row.next));
            saveWorld(w);
        }
        const bool other = !row.orAtRandom.empty() && platform::random(0, 1) == 0;
        start(w, other ? row.orAtRandom : row.scenario);
        return true;
    }
    return false;
}

// The ring activator speaks of its ring: still to be found, found and not used, or used.
bool talkAtRingActivator(World& w) {
    const RingGate* gate = ringGateAt(w.screen.activatorNumber);
    if (!gate) return false;
    const GameData& record = w.gameData;
    if (record.flag("blockers", gate->keyFlag)) {
        start(w, gate->notFound);
    } else if (record.flag("blockers", gate->gateFlag)) {
        start(w, gate->found);
    } else {
        start(w, "scenarioActivatorDone");
    }
    return true;
}

constexpr int kTutorialAtScreen13Fire = 9, kTutorialAfterScreen13Fire = 10;
constexpr int kScreenOfTutorialFire = 13;

// An unlit campfire takes fire: its flag is saved and its buttons come up.
bool lightCampfire(World& w) {
    auto fire = w.screen.campFire.lock();
    MapProp* sprite = fire.get();
    const std::string_view word = sprite ? numberWord(sprite->number) : std::string_view{};
    if (!platform::alive(fire) || word.empty()) return false;
    sprite->setSequence("fire");
    sprite->play();
    w.ctx.sounds.playSound("fireBall");
    GameData& record = w.gameData;
    record.set("whatStage", word, true);
    callRestOrTeleport(w);
    if (auto talk = w.hud.talkButton.lock()) talk->isVisible = false;
    w.hud.whichButton = ButtonLayout::talk;
    const bool tutorialFire =
        w.whatStage == kScreenOfTutorialFire &&
        record.integer("mapStage", "tutorialStory") == kTutorialAtScreen13Fire;
    if (tutorialFire) record.set("mapStage", "tutorialStory", kTutorialAfterScreen13Fire);
    saveWorld(w);
    if (tutorialFire) {
        start(w, "scenarioTutorial9");
        w.story.talkingTo = TalkTarget::noOne;
    }
    return true;
}

bool talk(World& w) {
    switch (w.story.talkingTo) {
        case TalkTarget::activator:
            return talkAtRingActivator(w);
        case TalkTarget::campfire:
            return lightCampfire(w);
        default:
            break;
    }
    const TalkTable* table = tableFor(w.story.talkingTo);
    return table && talkByTable(w, *table);
}

void hide(const platform::ObjRef& ref) {
    if (auto obj = ref.lock()) obj->isVisible = false;
}

}  // namespace

void onTalkButtonTap(World& w, const platform::ButtonEvent& event) {
    if (event.phase != platform::ButtonPhase::Ended &&
        event.phase != platform::ButtonPhase::Cancelled) {
        return;
    }
    // Only a talk that starts something takes the HUD away: a tap at nobody leaves it be, since
    // nothing would bring it back.
    if (!talk(w)) return;
    const HudState& hud = w.hud;
    for (const platform::ObjRef& ref :
         {hud.healthBarGroupHero, platform::ObjRef(hud.inventoryButton), hud.miniMap,
          hud.destinationMini, hud.miniMapPlayer}) {
        hide(ref);
    }
}

}  // namespace game
