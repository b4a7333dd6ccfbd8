#include "game/world/world_scene.hpp"

#include <array>
#include <memory>

#include "game/combat/hero_hud.hpp"
#include "game/combat/targeting.hpp"
#include "game/combat/xp_bar.hpp"
#include "game/contacts/hero_contacts.hpp"
#include "game/hero/footsteps.hpp"
#include "game/hero/hero.hpp"
#include "game/hero/hero_movement.hpp"
#include "game/hero/robot.hpp"
#include "game/hero/stat_formulas.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/hud/keyboard.hpp"
#include "game/hud/objective_marker.hpp"
#include "game/props/world_layer.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/screens/stage_screen.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/inventory_view.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/services/world_windows.hpp"
#include "game/shell/dialogue_host.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/story/ending_credits.hpp"
#include "game/visit/frame_handlers.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/stage_cleanup.hpp"
#include "game/visit/visible_area.hpp"
#include "game/visit/visit_record.hpp"
#include "game/visit/world_layers.hpp"
#include "game/world/world_bindings.hpp"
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
// completely when it is hidden, so each visit starts with a new World. While it is up, it is
// the scene the dialogue player plays over.
class WorldScene : public platform::Scene, public DialogueHost {
  public:
    explicit WorldScene(GameContext& ctx) : ctx_(ctx) {}
    ~WorldScene() override { leaveVisit(); }

    void create(const platform::SceneParams& params) override {
        world_ = std::make_shared<World>(ctx_);
        bindWorldHooks(*world_);
        ctx_.visit = world_;
        startVisit(*world_);
        build(*world_, params.getInt("mode", 1));
    }

    void show(platform::ScenePhase phase, const platform::SceneParams&) override {
        if (phase == platform::ScenePhase::Did) runShowSteps(*world_);
    }

    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) tearDown(*world_);
    }

    void destroy() override {
        ctx_.sounds.stopMusic();
        for (std::weak_ptr<XPBar>* bar : {&world_->hud.mainGameXPBar, &world_->hud.menuXPBar}) {
            if (auto b = bar->lock()) b->removeSelf();
            bar->reset();
        }
        leaveVisit();
    }

    // ---- DialogueHost: a scenario over the visit stops the world and hides the HUD.
    void pauseForDialogue() override {
        World& w = *world_;
        for (const platform::ObjRef& ref :
             {w.hud.healthBarGroupHero, platform::ObjRef(w.hud.inventoryButton), w.hud.miniMap,
              w.hud.miniMapPlayer, w.hud.destinationMini}) {
            if (auto obj = ref.lock()) obj->isVisible = false;
        }
        w.story.showcaseOrStory = true;
        pauseGame(w);
    }
    void dialogueFinished() override { handOverAfterScenario(*world_); }
    bool heroHasFallen() const override { return world_->story.playerMapLose; }

  private:
    // What loading the world module does: physics starts over from an empty world, the dialogue
    // player prepares for the visit and plays over it, the screen geometry is taken and the keys
    // are listened to.
    void startVisit(World& w) {
        if (platform::PhysicsWorld::hasCurrent()) {
            platform::physics().reset();
            platform::physics().start();
        }
        ctx_.story.init();
        ctx_.story.setHost(this);
        const platform::Stage& stage = platform::stage();
        w.centerX = stage.centerX();
        w.centerY = stage.centerY();
        w.screenLeft = stage.screenLeft();
        w.screenTop = stage.screenTop();
        w.screenRight = stage.screenRight();
        w.screenBottom = stage.screenBottom();
        // First of the visit's frame listeners, so the camera clamps to this frame's window.
        w.hud.visibleAreaHandler =
            platform::frameListeners().add(view(), whileVisiting(w, followVisibleArea));
        w.hud.keyListener = platform::input().addKeyListener(whileVisiting(w, onKeyboardKey));
        // From now on the dialogue's portraits pop as the world's buttons do.
        ctx_.worldBounce = &worldPop;
        ctx_.app.worldBounceInForce = true;
    }

    void leaveVisit() {
        if (ctx_.story.host() == this) ctx_.story.setHost(nullptr);
        if (!world_) return;
        if (world_->hud.keyListener && platform::Engine::hasCurrent()) {
            platform::input().removeKeyListener(world_->hud.keyListener);
        }
        world_->hud.keyListener = 0;
    }

    // The whole of create, in its order: layers first, the characters before the record that
    // fills them in, hard mode before the HUD that shows it, the statistics before the HUD, the
    // screen number before the HUD's marker and the screen, the handlers once the screen exists.
    void build(World& w, int slot) {
        makeWorldLayers(w, view());
        createMarkTarget(w);
        auto hero = createHero(w);
        platform::physics().addCollisionListener(*hero, heroCollisionListener(w));
        auto robot = createRobot(w);
        obtainGameData(w, slot);
        copyRecordIntoHero(w, *hero);
        w.isHardMode = loadHardModeSetting();
        if (w.party.robotIsHere) {
            robot->x = hero->x - 10;
            robot->y = hero->y - 10;
        }
        scaleHeroStats(w, *hero);
        createHeroHealthBar(w, *hero);
        w.whatStage = w.gameData.integer("mapStage", "no");
        w.storyChapter = w.gameData.integer("mapStage", "storyChapter", 1);
        menu::createMenu(w);
        menu::setItemGrid(w, 5, 8);
        buildInventoryItems(w);
        buildHud(w, hudBindings());
        buildStageScreen(w);
        installWorldHandlers(w);
        takeHeldJoystickTouch(w);
        buildCampfireWindows(w);
        buildTradeWindows(w);
    }

    void runShowSteps(World& w) {
        GameData& record = w.gameData;
        if (record.integer("mapStage", "tutorialStory") == 1) {
            record.set("mapStage", "tutorialStory", 2);
            saveWorld(w);
            ctx_.story.startScenario("scenarioTutorial1");
        }
        if (record.integer("mapStage", "hearthhoarderStory") == 7) {
            // The credits were cut short by leaving: they start over and save the 8 themselves.
            record.set("mapStage", "hearthhoarderStory", 8);
            endingCredits(w);
        }
        int& loseCount = ctx_.app.loseCount;
        for (const LoseScene& s : kLoseScenes) {
            if (loseCount != s.count) continue;
            ctx_.story.startScenario(s.scenario);
            loseCount = s.next;
            break;
        }
        // Plain timers of the scene: a pause does not hold them, leaving the scene cancels them.
        platform::timers().performWithDelay(view(), kReopenDelayMs, whileVisiting(w, [](World& w) {
                                                AppState& app = w.ctx.app;
                                                app.leavingStage = false;
                                                app.isUnderGround = false;
                                                app.resting = false;
                                            }));
        platform::timers().performWithDelay(
            view(), kStartReadingDelayMs,
            whileVisiting(w, [](World& w) { w.story.startReadingPosition = true; }));
    }

    void tearDown(World& w) {
        stopStepSound(w);
        if (auto camera = w.camera(); camera && camera->shakeTimer) {
            platform::timers().cancel(camera->shakeTimer);
            camera->shakeTimer = {};
        }
        stopdestinationMinibeat(w);
        // A window left open goes with the visit, and so does its pause.
        closeWindowsForLeaving(w);
        stopWorldForExit(w);
        clearWorldLayer(w);
        handJoystickToNextVisit(w);
        removeWorldHandlers(w);
        // Its destroy lets go of the keys and of the dialogue player.
        platform::scenes().removeScene("map");
    }

    GameContext& ctx_;
    std::shared_ptr<World> world_;
};

}  // namespace

void registerWorldScene(GameContext& ctx) {
    platform::scenes().registerScene("map", [&ctx] { return std::make_unique<WorldScene>(ctx); });
}

World* currentWorld(GameContext& ctx) {
    return ctx.visit.lock().get();
}

}  // namespace game
