#include <array>

#include "game/combat/hero_hud.hpp"
#include "game/props/world_layer.hpp"
#include "game/screens/stage_screen.hpp"
#include "game/services/handovers.hpp"
#include "game/services/world_windows.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/scenes.hpp"
#include "game/shell/story.hpp"
#include "game/world/ending_credits.hpp"
#include "game/world/frame_handlers.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_movement.hpp"
#include "game/world/hud_buttons.hpp"
#include "game/world/keyboard.hpp"
#include "game/world/progress.hpp"
#include "game/world/robot.hpp"
#include "game/world/stage_cleanup.hpp"
#include "game/world/stat_formulas.hpp"
#include "game/world/targeting.hpp"
#include "game/world/visit_record.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// The deaths after which a scene comforts the player, and where the count goes on from.
struct LoseScene {
    int count;
    const char* scenario;
    int next;
};
constexpr std::array<LoseScene, 5> kLoseScenes = {{
    {4, "scenarioLose1", 5},
    {9, "scenarioLose2", 10},
    {15, "scenarioLose3", 16},
    {20, "scenarioLose4", 21},
    {34, "scenarioLose5", 35},
}};

constexpr double kReopenDelayMs = 450;        // the way in settles: leaving and resting end
constexpr double kStartReadingDelayMs = 500;  // position-triggered scenes may fire

// The world scene, "map": every visit builds it afresh from the save record and tears it down
// completely when it is hidden, so each visit starts with a new WorldState.
class WorldScene : public platform::Scene {
  public:
    ~WorldScene() override { leaveVisit(); }

    void create(const platform::SceneParams& params) override {
        startVisit();
        build(params.getInt("mode", 1));
    }

    void show(platform::ScenePhase phase, const platform::SceneParams&) override {
        if (phase == platform::ScenePhase::Did) runShowSteps();
    }

    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) tearDown();
    }

    void destroy() override {
        audioManager().stopMusic();
        for (platform::ObjRef* bar : {&state_.mainGameXPBar, &state_.menuXPBar}) {
            if (auto b = bar->lock()) b->removeSelf();
            bar->reset();
        }
        leaveVisit();
    }

  private:
    // What loading the world module does: the dialogue player prepares for the visit (it marks
    // a story as open, which the visit's initial state then clears), physics starts, the screen
    // geometry is taken and the keys are listened to.
    void startVisit() {
        setWorld(&state_);
        story::init();
        state_.showcaseOrStory = false;
        if (platform::PhysicsWorld::hasCurrent()) platform::physics().start();
        const platform::Stage& stage = platform::stage();
        state_.centerX = stage.centerX();
        state_.centerY = stage.centerY();
        state_.screenLeft = stage.screenLeft();
        state_.screenTop = stage.screenTop();
        state_.screenRight = stage.screenRight();
        state_.screenBottom = stage.screenBottom();
        state_.keyListener = platform::input().addKeyListener(onKeyboardKey);
        setWorldBounceButtons(&worldBounceButtons);
        appState().worldBounceInForce = true;
    }

    void leaveVisit() {
        if (state_.keyListener && platform::Engine::hasCurrent()) {
            platform::input().removeKeyListener(state_.keyListener);
        }
        state_.keyListener = 0;
        if (world() == &state_) setWorld(nullptr);
    }

    // The whole of create, in its order: layers first, the characters before the record that
    // fills them in, hard mode before the HUD that shows it, the statistics before the HUD, the
    // screen number before the HUD's marker and the screen, the handlers once the screen exists.
    void build(int slot) {
        WorldState& w = state_;
        makeWorldLayers(view());
        createMarkTarget();
        auto hero = createHero();
        auto robot = createRobot();
        obtainGameData(w, slot);
        copyRecordIntoHero(w, *hero);
        w.isHardMode = loadHardModeSetting();
        if (w.robotIsHere) {
            robot->x = hero->x - 10;
            robot->y = hero->y - 10;
        }
        scaleHeroStats(*hero);
        createHeroHealthBar(*hero);
        w.whatStage = w.gameData.integer("mapStage", "no");
        w.storyChapter = w.gameData.integer("mapStage", "storyChapter", 1);
        buildHud();
        buildStageScreen();
        installWorldHandlers();
        buildCampfireWindows();
        heroResetButtonsMap();
        if (appState().campfireRested) {
            appState().campfireRested = false;
            callRestOrTeleport();
            w.whichButton = "talk";
        } else {
            initialHeroCallButtonsMap();
        }
        buildTradeWindows();
    }

    void runShowSteps() {
        WorldState& w = state_;
        GameData& record = w.gameData;
        if (record.integer("mapStage", "tutorialStory") == 1) {
            record.set("mapStage", "tutorialStory", 2);
            saveWorld();
            story::startScenario("scenarioTutorial1");
        }
        if (record.integer("mapStage", "hearthhoarderStory") == 7) {
            // The credits were cut short by leaving: they start over and save the 8 themselves.
            record.set("mapStage", "hearthhoarderStory", 8);
            endingCredits();
        }
        int& loseCount = appState().loseCount;
        for (const LoseScene& s : kLoseScenes) {
            if (loseCount != s.count) continue;
            story::startScenario(s.scenario);
            loseCount = s.next;
            break;
        }
        // Plain timers of the scene: a pause does not hold them, leaving the scene cancels them.
        platform::timers().performWithDelay(view(), kReopenDelayMs, [] {
            AppState& app = appState();
            app.leavingStage = false;
            app.isUnderGround = false;
            app.resting = false;
        });
        platform::timers().performWithDelay(view(), kStartReadingDelayMs, [] {
            if (WorldState* now = world()) now->startReadingPosition = true;
        });
    }

    void tearDown() {
        WorldState& w = state_;
        stopStepSound();
        if (auto camera = w.cameraGroup.lock(); camera && camera->shakeTimer) {
            platform::timers().cancel(camera->shakeTimer);
            camera->shakeTimer = {};
        }
        stopdestinationMinibeat();
        stopWorldForExit();
        clearWorldLayer();
        removeWorldHandlers();
        // Its destroy lets go of the keys and of the visit.
        platform::scenes().removeScene("map");
    }

    WorldState state_;
};

}  // namespace

void registerWorldScene() {
    platform::scenes().registerScene("map", [] { return std::make_unique<WorldScene>(); });
}

}  // namespace game
