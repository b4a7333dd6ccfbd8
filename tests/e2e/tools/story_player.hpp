#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bot_actions.hpp"
#include "story_rows.hpp"

namespace bot {

// How one step went: the frames it took, and the first frame after it.
struct StepResult {
    std::string name;
    int stage = 0;
    int frames = 0;
    int endFrame = 0;
};

// Whether `save` holds what `expect` says, changes counted from `before`; the first failing test
// described in `why`.
bool holds(const game::GameData& save, const game::GameData& before, std::span<const Expect> expect,
           std::string* why = nullptr);

// Plays the rows, one frame at a time: `decide` gives the frame's inputs from the world as the
// frame before left it, `after` looks at the frame once it has run, checks the step against the
// save on disk and moves on to the next. A step that overruns its budget, a hero who dies and a
// save that the game's load would repair end the play with a report naming the step, the screen,
// the hero's place and the last scenario.
class StoryPlayer {
  public:
    // `start` is the record the flow starts from (a new game's for a new game).
    StoryPlayer(platform::App& app, game::GameContext& ctx, std::filesystem::path dataDir,
                std::span<const Step* const> steps, game::GameData start);

    void decide(int frame);
    void after(int frame);

    bool finished() const { return next_ >= steps_.size() || !failure_.empty(); }
    bool succeeded() const { return next_ >= steps_.size() && failure_.empty(); }
    const std::string& failure() const { return failure_; }
    const std::vector<StepResult>& results() const { return results_; }
    Recorder& input() { return in_; }
    Pilot& pilot() { return pilot_; }
    // Called with each screen the hero enters for the first time in the run.
    void (*onFirstEntry)(void* who, int stage, int frame) = nullptr;
    void* firstEntryWho = nullptr;
    bool trace = false;

  private:
    const Step& step() const { return *steps_[next_]; }
    void enterScreen(game::World& w);
    void travel(game::World& w, game::Hero& hero, int toStage);
    void perform(game::World& w, game::Hero& hero, const Step& s);
    // The exits of the hero's screen to take towards `toStage`, and those to keep out.
    void exitsTowards(int fromStage, int toStage, std::vector<game::MapRect>& take,
                      std::vector<game::MapRect>& keepOut) const;
    void fail(game::World* w, const std::string& why);
    // Walks up to the townsperson and taps the talk button once it is up.
    void talkTo(game::World& w, game::Hero& hero, const game::EnemyUnit& who);
    // Low with no potion under a blood moon: a rest at the screen's lit campfire before the step
    // goes on. True while it takes the frame.
    bool retreat(game::World& w, game::Hero& hero, const Step& s);
    // What threatens him, to be fought before he goes on: walking past (`passBy`), only what
    // stands at his side.
    std::shared_ptr<game::EnemyUnit> foeInTheWay(game::World& w, game::Hero& hero);
    // On a step that runs past its foes: the dodge button held while one is near.
    void runPast(game::World& w, game::Hero& hero);
    // Fights what threatens him first, then talks to the townsperson of that type (stops where
    // none stands).
    void fightOrTalkTo(game::World& w, game::Hero& hero, std::string_view who);
    // Walks up to the prop and talks at it (a ring activator, a gate, a blue fire); from within
    // `pushWithin` of its middle he walks on into it until the talk is offered.
    void talkAtProp(game::World& w, game::Hero& hero, game::MapProp& prop, double pushWithin = 0);
    void craft(game::World& w, game::Hero& hero, const Step& s);
    // The hook, the freeze or a bomb at the prop of the step: from a spot that reaches it, facing
    // it, with the key pressed (held for a charged bomb).
    void useAbility(game::World& w, game::Hero& hero, const Step& s);
    // At the screen's campfire: lights it, rests, brews or teleports.
    void atCampfire(game::World& w, game::Hero& hero, const Step& s);
    void trade(game::World& w, game::Hero& hero, const Step& s);
    void pullOnto(game::World& w, game::Hero& hero, const Step& s);
    void upgrade(game::World& w, game::Hero& hero, const Step& s);
    void burnBranches(game::World& w, game::Hero& hero, const Step& s);
    // The nearest big rock across the line of fire from `from` to `target`, if any stands.
    std::shared_ptr<game::MapProp> bigRockAcross(game::World& w, const game::MapPoint& from,
                                                 const game::EnemyUnit& target);
    // Out of the sword's reach: from `from`, the scan button until `target` is held, then the
    // laser at it.
    void laserAt(game::World& w, game::Hero& hero, game::EnemyUnit& target,
                 const game::MapPoint& from);

    platform::App& app_;
    game::GameContext& ctx_;
    std::filesystem::path dataDir_;
    std::span<const Step* const> steps_;
    Recorder in_;
    Pilot pilot_;
    std::size_t next_ = 0;
    int stepStart_ = 0;
    int stage_ = 0;  // the screen the pilot's grid is for
    std::vector<int> entered_;
    std::vector<game::MapRect> keepOut_;
    int nextCheck_ = 0;
    // Where a use of an ability is: walking to its spot, facing, fired (waiting for it to act).
    enum class Use { approach, face, fired } use_ = Use::approach;
    int useUntil_ = 0;
    // The rock of a pull onto a button has come by the step's `via`.
    bool viaPassed_ = false;
    // The visit he left the step in for a rest, until the screen is built anew.
    const game::World* retreatFrom_ = nullptr;
    // A press that must happen once in the step (a potion, a purchase) has been made.
    bool pressed_ = false;
    const game::World* pressedIn_ = nullptr;  // the visit a rest was pressed in
    std::vector<StepResult> results_;
    game::GameData before_;  // the save as the step found it
    std::string failure_;
};

}  // namespace bot
