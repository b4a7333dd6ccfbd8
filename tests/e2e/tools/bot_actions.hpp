#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot_input.hpp"
#include "bot_paths.hpp"
#include "bot_world.hpp"

namespace platform {
class App;
}
namespace game {
struct GameContext;
struct Hero;
}  // namespace game

namespace bot {

// Where the hero is to walk: to a point (within a distance of it), or onto one of a list of
// rectangles (the exits to the next screen). `keepOut` are rectangles kept clear (the exits not
// taken); `approach` a prop he walks up to, which then does not count as an obstacle.
struct Goal {
    std::optional<game::MapPoint> point;
    double within = 16;
    std::vector<game::MapRect> rects;
    const game::MapProp* approach = nullptr;
    // Where no way leads within `within` of the point (it stands walled in), as near as one
    // does.
    bool widen = false;
    // Or any cell that `spot` accepts (a place to throw or shoot from); `point` then names what
    // it is aimed at, and `within` is not used.
    std::function<bool(const game::MapPoint&)> spot;
};

// What the hero does with the buttons and the joystick, one frame at a time: the pieces a story
// step is played with. Each call gives at most the inputs of the frame being decided.
class Pilot {
  public:
    Pilot(platform::App& app, game::GameContext& ctx, Recorder& in);

    // What covers the world first: an advert card, the rate-us or new-ability window, a dialogue
    // (the line is tapped on). True when it took the frame.
    bool clearCovers();
    // The screen the hero stands on changed: a fresh walking grid for it, the exits not to take
    // kept out.
    void enterScreen(game::World& w, const std::vector<game::MapRect>& keepOut);

    // One step of the walk to `goal`; false when the way to it is cut off (the hero then walks
    // straight at it).
    bool walkTo(game::World& w, game::Hero& hero, const Goal& goal);
    // Whether the hero stands at the goal.
    static bool at(const game::Hero& hero, const Goal& goal);
    // Turns the hero towards (x, y) by a short step that way.
    void face(game::Hero& hero, double x, double y);

    // The nearest fighter the hero should take on before walking on: one within reach of a
    // straight walk, the boss `bossKey` wherever it is on the way; none when the way is clear.
    std::shared_ptr<game::EnemyUnit> threat(game::World& w, game::Hero& hero,
                                            std::string_view bossKey = {});
    // Walks at the foe and swings when it is within the sword's reach.
    void fight(game::World& w, game::Hero& hero, const game::EnemyUnit& foe);
    // Faces (x, y) and swings: a prop to break, a chest to open.
    void strikeAt(game::World& w, game::Hero& hero, double x, double y);
    void swing();
    // Drinks a potion when the hero is low.
    void drinkWhenLow(game::Hero& hero);
    // Taps the talk button while it is up; true when it is up.
    bool talk(game::World& w);
    // Taps the object of that debug name while it is on screen; true when it is.
    bool tapNamed(std::string_view name, int every = 15);
    // Taps the close of the window on top (its child named "...Close"); true while one is open.
    bool closeTopWindow(game::World& w);
    // Lets the joystick go.
    void stop();

    // The last scenario seen on screen, for a failure's report.
    const std::string& lastScenario() const { return lastScenario_; }
    Planner* planner() { return planner_.get(); }
    bool trace = false;
    // Fights with charged bombs planted at his feet between his blows, and drinks the full dose.
    bool bombs = false;

  private:
    void steerAt(game::Hero& hero, double tx, double ty);
    // Aims the planner at the goal, from `from` (where the hero stands).
    void replan(game::World& w, const Goal& goal, const game::MapPoint& from);

    platform::App& app_;
    game::GameContext& ctx_;
    Recorder& in_;
    Stick stick_;
    ScenarioNames scenarioNames_;
    std::string lastScenario_;
    std::unique_ptr<Planner> planner_;
    // What the way was last aimed at.
    std::optional<Goal> aimed_;
    std::size_t aimedObstacles_ = 0;
    int nextReplan_ = 0;
    int nextSwing_ = 0, nextPotion_ = 0, nextBomb_ = 0;
    double lastX_ = 0, lastY_ = 0;
    int stillSince_ = 0, sidestepUntil_ = 0, sidestepSign_ = 1;
};

}  // namespace bot
