#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace bot {

// The story as the bot plays it: steps as rows, read by one function (playSteps). A step says
// where the hero goes (a stage), what he does there, what the save on disk must hold once it is
// done, and how many frames it may take. Flows group steps into the input files under
// tests/e2e/data that the binary replays; the story run is cut into legs, each a flow that starts
// from the save the leg before it left.

// What a step does on its stage.
enum class Act {
    travel,        // only gets there (the screens on the way are crossed by their exits)
    beatBoss,      // fights the boss `target` until it is beaten, and takes its reward `item`
    shipRing,      // breaks the space ship `target` and picks up the ring `item` it leaves
    activate,      // talks at the screen's ring activator (or the prop `target`: a bone gate, a
                   // branch gate) with what the robot carries
    pickUp,        // picks up the item `item` lying on the screen
    harvest,       // strikes the props `target` until the hero holds `count` of `item`
    talk,          // talks to the townsperson `target` (his type name)
    earnCoins,     // watches `count` of the bunny lady's rewarded videos, 300 coins each
    craft,         // has the crafter craft the ability `target`
    hook,          // throws the hook at the pullable `target` from where it reaches
    pullOnto,      // hooks the pullable `target` onto the floor button at `at`, pull by pull
    slay,          // fights the unit of type `target` (a pole tank's enemy, a rocket target);
                   // with `laser`, shoots it from `at` (`count` 2: a big rock across the line
                   // of fire broken first with the bigger bomb)
    freeze,        // fires the robot's freeze at the lava `target` (`count` 2: the charged
                   // freeze, the button held to its full charge)
    bomb,          // plants a bomb beside the rock `target` (`count` 2: the bigger, charged bomb)
    lightFire,     // lights the screen's campfire with the talk button
    rest,          // rests at the screen's lit campfire
    brewPotion,    // crafts one potion in the campfire's potion window (of the herb `item`, when
                   // given)
    teleport,      // teleports from the screen's campfire to the campfire of stage `count`
    buy,           // buys one `item` from the townsperson `target` (or as many as make `count`)
    sell,          // sells one `item` to the townsperson `target`
    burnBranches,  // carries the screen's blue fire to the branch gate `target` and freezes the
                   // lava the branches burn into
    upgrade,       // has the blacksmith upgrade `item` ("weapon" or "armor") of `target` ("hero"
                   // or "robot") once
};

// A test of the save record: `table.key` is true, false, at least or exactly `value`, or has
// changed by `value` since the step began (a purchase, a potion: what the step itself did,
// whatever the hero brought along).
enum class Is { yes, no, atLeast, exactly, changedBy };
struct Expect {
    std::string_view table, key;
    Is is = Is::yes;
    double value = 0;
};

struct Point {
    double x = 0, y = 0;
};

// A spot a pull is made from, and the way the hero faces there (a joystick turn, one of eight).
struct Stand {
    Point at;
    Point face;
};

struct Step {
    std::string_view name;
    int stage = 0;
    Act act = Act::travel;
    std::string_view target;  // a boss's key, a prop's constructor
    std::string_view item;    // an item's key
    int count = 0;
    std::optional<Point> at;  // where on the stage it is done, when the act does not say (for a
                              // boss: the way into his lair)
    // A pull onto a button first brings the rock here (in line with both, where the straight way
    // between them is blocked).
    std::optional<Point> via;
    // Where trees or a camp keep the rock off any line he could plan, the spots the pulls are
    // made from: each pull from the first of them within the hook's reach of where it lies.
    std::span<const Stand> stands;
    std::span<const Expect> expect;
    int budget = 0;  // frames
    // On the screens crossed on the way, and on the way to a campfire, he walks past the enemies
    // he meets instead of stopping to fight them (where they grow with him, a fight costs more
    // than it gains).
    bool passBy = false;
    // Where his enemies stand at his level (under a blood moon that grows them with him), he
    // fights with charged bombs between his blows and drinks the full dose of a potion.
    bool bombs = false;
    // On the screens crossed on the way he runs (the dodge button held) while a foe is near: at
    // a walk, one that follows him over a screen wears him out.
    bool run = false;
    // The hook or the freeze flies the way he faces only while he holds no target: one held is
    // let go first (the scan button steps through those on screen, then lets go).
    bool letGo = false;
    // The unit of a slay stands out of the sword's reach: from `at` the scan button makes it the
    // target and the robot's laser fells it.
    bool laser = false;
    // How far from the prop he may stand to use the ability (0: the ability's own reach; a
    // charged bomb's blast reaches farther than the bot's own rule stands him).
    double reach = 0;
};

// Where a flow starts: a new game, the prepared strong hero (a new game's record with a higher
// level, full health and the best gear, loaded through slot 1), or the save the flow `after`
// ended in.
enum class Start { newGame, preparedHero, afterFlow };

struct Flow {
    std::string_view name;   // the input file's stem under tests/e2e/data
    std::string_view title;  // the header's first line
    Start start = Start::newGame;
    std::string_view after;  // the flow whose last save this one starts from
    std::span<const Step* const> steps;
};

// Every flow, in the order they are made (a flow after another comes later).
std::span<const Flow> flows();
const Flow* findFlow(std::string_view name);

// What the prepared strong hero changes in a new game's hero record.
struct PreparedHero {
    int level = 0;
    int gearLevel = 0;  // sword and armour
};
PreparedHero preparedHero();

}  // namespace bot
