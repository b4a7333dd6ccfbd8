#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/world/save_record.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/frame_listeners.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/transitions.hpp"

namespace game {

struct CameraGroup;
struct EnemyUnit;
struct Hero;
struct HudButton;
struct Robot;
class InGameMenu;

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

// One entry of the inventory view: the item's image and how many the hero holds.
struct InventoryEntry {
    std::string image;
    int quantity = 0;
};

// The state of one visit of the world scene: every module-level variable and flag that a visit
// starts over, at its initial value. The world scene owns it; `world()` reaches the visit in
// progress. What outlives a visit is in AppState (game/shell/app_state.hpp) or in the save file.
//
// Display objects are owned by their groups; the references here are weak and read as unset
// once their object is gone.
struct WorldState {
    // ---- The visit --------------------------------------------------------------------------
    int saveSlot = 0;   // 1, 2 or 3: the scene parameter "mode"; 0 until create takes it
    GameData gameData;  // the slot's record, read when the scene is created
    bool isHardMode = false;
    int whatStage = 0;  // the current map screen, 1 to 26
    int storyChapter = 1;

    // Screen geometry in content units, taken when the visit starts.
    double centerX = 0, centerY = 0;
    double screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;

    // ---- Display layers ---------------------------------------------------------------------
    std::weak_ptr<platform::Group> sceneGroup;  // the scene's view
    std::weak_ptr<platform::Group> joystickLayer, groundLayer, worldLayer, main2Group;
    std::weak_ptr<CameraGroup> cameraGroup;
    std::weak_ptr<platform::Group> uiGroup, ui2Group;
    std::weak_ptr<platform::Group> blacksmithGroup, merchantGroup, worldMapGroup, potionGroup;
    platform::ObjRef joystickArea;
    std::weak_ptr<platform::Sprite> markTarget;
    platform::ObjRef arrow;  // the hero's aim arrow

    // ---- The two characters -----------------------------------------------------------------
    std::weak_ptr<Hero> hero;
    std::weak_ptr<Robot> robot;
    bool robotIsHere = false;
    // From the save record; scaleHeroStats replaces the power and defence by their levels'.
    int swordLevel = 0, swordPower = 0, armorLevel = 0, armorDefense = 0;
    int bulletLimit = 0, currentBullets = 0;  // the robot's ammunition
    int robotUpgrade = 0;                     // the laser's power, added to the robot's shots
    double heroSpeedFactor = 1;

    // ---- The screen -------------------------------------------------------------------------
    platform::ObjRef mapBackground;  // the origin of every placement on the screen
    platform::ObjRef ringActivator;
    double mapWidth = 0, mapHeight = 0;
    std::string mapName, whatMusic;
    bool underGround = false;
    bool bloodMoonOn = false;
    platform::TimerHandle bloodMoonTimer;
    int lavaNumber = 0;

    // The screen's enemies in placement order (townspeople and animals too until the first
    // game frame drops those without a health bar), the sprites a hit-stop slows, and the map
    // objects enemies steer around.
    std::vector<std::weak_ptr<EnemyUnit>> enemyList;
    std::vector<std::weak_ptr<platform::Sprite>> timeScaledList;
    std::vector<platform::ObjRef> mapObjectList;

    // Blockers placed by the screen's area locks, emptied by their unlocks.
    std::vector<platform::ObjRef> smallAreaBlockers, boneAreaBlockers, branchAreaBlockers,
        blockAreaBlockers, bossAreaBlockers, areaBlockers, area2Blockers;
    platform::ObjRef leftUpAboveMiddleBlocker, leftUpAboveMiddleBlocker2;

    // ---- Targeting and fighting -------------------------------------------------------------
    std::weak_ptr<EnemyUnit> currentTarget;
    int scanIndex = 0;
    bool enemyEngaged = false;
    bool enemyDying = false;
    bool dodgeReady = true;
    int bulletRechargeCounter = 0;
    bool isLagging = false;  // a hit-stop runs
    bool bossFightMusic = false;
    bool walledUp = false;
    bool figthingBloodKing = false, figthingScavenger = false, figthingHeart = false;
    bool bloodKingHalfway = false, scavengerHalfway = false, heartHalfway = false;
    bool robotFirstAngry = false;
    platform::TimerHandle robotShootingHero;

    // ---- Joystick and movement --------------------------------------------------------------
    bool joystickMoving = false, joystickActive = false, joystickBegan = false;
    double joystickDX = 1, joystickDY = 0;
    double joystickCenterX = 1, joystickCenterY = 1;
    platform::ObjRef joystickBase, joystickKnob;
    platform::TimerHandle stepSoundTimer;
    std::string currentStepKey;

    // ---- HUD --------------------------------------------------------------------------------
    std::weak_ptr<HudButton> attackButton, dodgeButton, shootButton, scanButton, potionButton;
    std::weak_ptr<HudButton> freezeButton, scorpionButton, bombButton, talkButton;
    std::string whichButton;  // "heroButtons", "talk", "activator", ...
    platform::ObjRef healthBarGroupHero, inventoryButton;
    platform::ObjRef miniMap, miniMapPlayer, destinationMini;
    platform::TransitionHandle destinationPulse;
    platform::ObjRef mainGameXPBar, menuXPBar;
    std::shared_ptr<InGameMenu> inGameMenu;
    std::map<std::string, InventoryEntry> inventoryItems;
    bool menuOpen = false;
    bool campfireButtonsUp = false;  // the campfire's rest, teleport and potion buttons show

    // ---- Story and dialogue -----------------------------------------------------------------
    std::string talkingTo = "noOne";  // whom or what the hero stands beside
    bool showcaseOrStory = false;     // a scenario or an ability window is open
    bool startReadingPosition = false;
    bool playerMapLose = false;  // the hero has died; the next resume returns to the title
    bool showingNewAbility = false;
    bool strongEnemyMapLeft = true, strongEnemyMapRight = true;
    // The robot carries that key item.
    bool ringCarriedisCarried = false, boneSoulCarriedisCarried = false,
         blueFireCarriedisCarried = false;
    // Offers the rewarded video: defined by the hub screen's builder, unset elsewhere.
    std::function<void()> goShowMovie;

    // ---- Handlers the pause removes and the resume installs again ---------------------------
    int joystickTouchListener = 0;
    platform::FrameHandle heroMovementHandler, cameraHandler, gameFrameHandler;
    int keyListener = 0;

    // ---- Controls: HUD layouts, joystick, keys, movement, game frame, camera ----------------
    int joystickTouchId = -1;  // the touch that holds the joystick, while joystickBegan
    // The action keys whose "began" reached their button, in the key map's order: only those
    // get an "ended" (or "cancelled") when the key goes up.
    std::array<bool, 8> keyBeganForwarded{};

    // ---- Contacts, hit feedback, the hero's HUD and damage, the lose flow, credits ----------
    // Which ring the screen's ring activator takes (1 red, 2 green, 3 blue, 4 yellow); set by
    // the activator's builder, read when a ring is placed on it.
    int activatorNumber = 0;
};

// The visit in progress, or nullptr outside the world scene.
WorldState* world();
void setWorld(WorldState* w);

// Short ways to the visit's two characters and layers; empty when gone or outside a visit.
std::shared_ptr<Hero> worldHero();
std::shared_ptr<Robot> worldRobot();
std::shared_ptr<CameraGroup> worldCamera();
// A layer of the visit; nullptr when outside a visit or when the layer is gone.
platform::Group* worldGroup(std::weak_ptr<platform::Group> WorldState::*layer);

}  // namespace game
