#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/screen_def.hpp"
#include "game/screens/walk_grid.hpp"

// The screen-row net: checks that walk every row of every screen's def and name each fault by
// its stage and its row ("stage 5 mapCenterUp, gates[1] createBgCrateRidgeBlocker2: ..."). Each
// check gives the faults of one screen; the tests run them over the game's screens (where none
// may be found) and over a small world of screens built to hold one fault of each kind.
namespace screens_test {

// "stage 5 mapCenterUp"
std::string screenName(const game::ScreenDef& def);

// One row of a def as the checks read it: its name within the def ("enemies[3] createEnemyMud"),
// the constructor it names and what kind the row places, its map points and its save test.
struct DefRow {
    enum class Places { unit, prop, sceneryOrProp, anything };
    std::string name;
    std::string_view constructor;
    Places places = Places::unit;
    std::vector<game::MapPoint> points;
    const game::When* when = nullptr;
    std::string_view treasureKey;
    bool isPost = false;
};
std::vector<DefRow> rowsOf(const game::ScreenDef& def);

// The screens of one world with their ground, each gate's posts as their bodies stand, and the
// places where the hero arrives on each.
class Atlas {
  public:
    explicit Atlas(std::span<const game::ScreenDef* const> defs);

    // Where the hero stands on arrival by one way in: the entry point of an exit of another
    // screen (every place along that exit where the hero's feet can touch it, with the
    // coordinate the exit keeps), or one of the def's own arrival points.
    struct Arrival {
        std::string from;  // "the way in by exits[2] of stage 1 mapLeftCenter", "arrivals[0]"
        std::vector<game::MapPoint> points;
        int fromStage = 0;  // 0: the def's own arrival point
        std::size_t fromExit = 0;
    };
    struct Screen {
        const game::ScreenDef* def;
        game::WalkGrid grid;
        std::vector<std::vector<game::WallOutline>> posts;  // by gate row
        std::vector<Arrival> arrivals;
    };

    std::span<const game::ScreenDef* const> defs() const { return defs_; }
    const Screen* screen(int stage) const;

    // Whether the hero can come in by `arrival` of screen `stage` while every gate of the world
    // whose test is `when` stands (the others open): from the new game's start, screen by
    // screen, through the exits he can walk to past those gates. A screen still a field has none
    // of its gates yet, so a way in from one is not counted: what a field lets through says
    // nothing of the gates to come.
    bool takenWhile(int stage, std::size_t arrival, const game::When& when) const;

  private:
    std::span<const game::ScreenDef* const> defs_;
    std::map<int, Screen> screens_;
    mutable std::map<std::string, std::map<int, std::vector<bool>>> taken_;
};

// The checks, each giving one line per fault.
std::vector<std::string> constructorFaults(const game::ScreenDef& def);
std::vector<std::string> saveKeyFaults(const game::ScreenDef& def);
std::vector<std::string> worldGraphFaults(const game::ScreenDef& def, const Atlas& atlas);
// Every exit can be touched, from every way in (gates open).
std::vector<std::string> exitReachFaults(const game::ScreenDef& def, const Atlas& atlas);
std::vector<std::string> placementFaults(const game::ScreenDef& def, const Atlas& atlas);
std::vector<std::string> gateSealFaults(const game::ScreenDef& def, const Atlas& atlas);
// Across screens: a boss stands on one screen only.
std::vector<std::string> bossOnOneScreenFaults(std::span<const game::ScreenDef* const> defs);

// A fault the design itself holds, listed by stage and row with its reason. A known quirk is
// left out of the faults it matches (same stage, the fault's row beginning with `row`), and one
// that matches none is a fault of its own: the list never outlives what it excuses.
struct KnownQuirk {
    int stage;
    std::string_view row;
    std::string_view reason;
};
std::vector<std::string> withoutQuirks(std::vector<std::string> faults,
                                       std::span<const game::ScreenDef* const> defs,
                                       std::span<const KnownQuirk> quirks);

}  // namespace screens_test
