#pragma once
#include <map>
#include <string>

#include "game/core/save_record.hpp"

namespace game {

// State that outlives a visit of any scene: it lasts for the whole run of the application, as
// part of the game context. Everything that a world visit resets lives in World instead.
struct AppState {
    // Rewarded videos watched to their end since launch (never saved).
    int timesWatchAd = 0;
    // The hero's deaths since launch.
    int loseCount = 0;
    // True while the world scene is being left; cleared 450 ms after the next world show.
    bool leavingStage = false;
    // Set by a campfire rest / an underground exit (and by the title scene); read by the loading
    // scene, cleared 450 ms after the world shows again.
    bool resting = false;
    bool isUnderGround = false;
    bool usedHearthstone = false;
    bool campfireRested = false;
    // True from pauseGame until resumeGame.
    bool gameIsPaused = false;
    // The touch that held the joystick when the last visit was left, and where that joystick
    // was centred: a finger kept down through a screen change steers the next visit's joystick
    // from the same centre. Touch id -1: none.
    struct HeldJoystick {
        int touchId = -1;
        double centerX = 0, centerY = 0;
    } heldJoystick;
    // The slot last played, highlighted by the title scene on return (0 = none yet).
    int modeToHighlight = 0;
    // The world scene has been created at least once in this run: from then on its own
    // `bounceButtons` replaces the dialogue player's.
    bool worldBounceInForce = false;
    // Whether the last save of the visit's record reached the disk: whoever saves the visit
    // records it here, the loading scene reports it.
    bool lastSaveOk = false;
    // While the game runs, the record in memory is the truth: for each slot whose last save
    // failed, the record that save tried to write. The slot's next visit builds from it rather
    // than from an older file (or none); a save that succeeds, or the slot's reset, drops it.
    std::map<int, GameData> unsavedRecords;
};

}  // namespace game
