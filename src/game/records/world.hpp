#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/save_record.hpp"
#include "game/records/campfire_state.hpp"
#include "game/records/fight_state.hpp"
#include "game/records/hud_state.hpp"
#include "game/records/layers.hpp"
#include "game/records/party.hpp"
#include "game/records/screen_state.hpp"
#include "game/records/story_state.hpp"
#include "game/records/window_stack.hpp"
#include "game/records/world_hooks.hpp"

namespace platform {
class Group;
}

namespace game {

struct GameContext;
struct BlacksmithWindow;
struct CameraGroup;
struct CrafterWindow;
struct Hero;
struct MerchantWindow;
struct Robot;

// Fixed values of the world scene.
inline constexpr double kJoystickRadius = 11;       // the knob's largest offset
inline constexpr double kRobotFollowDeadZone = 12;  // the robot stops following this close
inline constexpr double kHeroAttackAnimTime = 300;  // first and second sword swings, ms
inline constexpr double kHeroDashAnimTime = 350;
inline constexpr int kBulletRechargeFrames = 60;  // frames per robot bullet recharged
inline constexpr double kTargetSize = 3;          // side of the four near target points
inline constexpr double kTargetRectDistance = 36;
inline constexpr double kMiniMapScale = 0.032;  // map pixels to mini-map units
inline constexpr int kDefaultStage = 20;        // where a new game starts
inline constexpr double kDefaultHeroX = 150, kDefaultHeroY = 120;

// One visit of the world scene: everything a visit starts over, at its initial value, grouped
// by concern. The world scene owns it and passes it by reference to the code that works on it;
// deferred callbacks hold `weak()` and do nothing once the visit is gone. What outlives a visit
// is in the game context (`ctx`) or in the save file.
struct World : std::enable_shared_from_this<World> {
    explicit World(GameContext& context) : ctx(context) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameContext& ctx;

    // ---- The visit
    int saveSlot = 0;   // 1, 2 or 3: the scene parameter "mode"; 0 until create takes it
    GameData gameData;  // the slot's record, read when the scene is created
    bool isHardMode = false;
    int whatStage = 0;  // the current map screen, 1 to 26
    int storyChapter = 1;
    // Screen geometry in content units, taken when the visit starts.
    double centerX = 0, centerY = 0;
    double screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;

    // ---- By concern
    Layers layers;
    Party party;  // the hero and the robot
    HudState hud;
    FightState fight;
    StoryState story;
    ScreenState screen;      // made anew by each screen's build
    WindowStack windows;     // the windows open, bottom to top
    CampfireState campfire;  // the campfire's buttons and windows
    WorldHooks hooks;        // bound by the world scene
    // The ability crafter's window: none until its first opening in the visit, made anew at each.
    std::weak_ptr<CrafterWindow> crafterWindow;
    // The blacksmith's window: none until his first talk in the visit, then kept (hidden while
    // closed) with its page and character until the visit ends.
    std::weak_ptr<BlacksmithWindow> blacksmithWindow;

    // The merchants' trade window, made with the visit (services/windows).
    std::weak_ptr<MerchantWindow> merchantWindow;

    std::weak_ptr<World> weak() { return weak_from_this(); }

    // The visit's two characters, camera and layers; empty when gone.
    std::shared_ptr<Hero> hero() const;
    std::shared_ptr<Robot> robot() const;
    std::shared_ptr<CameraGroup> camera() const;
    platform::Group* layer(std::weak_ptr<platform::Group> Layers::*which) const;
};

// Asks the current screen for one of its hooks. A screen that has none does nothing and logs a
// line naming the hook, so that a call no screen answers shows.
void runScreenHook(World& w, ScreenHook hook);

// A callback that runs only while its visit lasts: `whileVisiting(w, [](World& w) {...})`.
// The callback receives the live world (and whatever arguments it is called with). Once the
// visit is gone it does nothing and returns a value-initialised result (false for a listener
// that says whether it handled an event).
template <class F>
auto whileVisiting(World& w, F fn) {
    return [ref = w.weak(), fn = std::move(fn)](auto&&... args) {
        using R = decltype(fn(std::declval<World&>(), std::forward<decltype(args)>(args)...));
        auto live = ref.lock();
        if (!live) return R();
        return fn(*live, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace game
