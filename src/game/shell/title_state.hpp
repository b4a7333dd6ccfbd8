#pragma once
#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timers.hpp"

namespace game {

struct GameContext;

// Everything one visit of the title screen keeps: its layers, the screen edges it places things
// by, and the flags of its panels. Made anew at every visit; the callbacks that run later hold it
// weakly and do nothing once the title is closing.
struct TitleState : std::enable_shared_from_this<TitleState> {
    explicit TitleState(GameContext& c) : ctx(c) {}

    // What outlives the visit: the sounds, the slot last played.
    GameContext& ctx;

    // The visible screen around the content area, in content units: beyond the content where the
    // screen is wider or taller.
    double left = 0, top = 0, right = 0, bottom = 0;
    double centerX = 0, centerY = 0;
    // Where the built title keeps clear of: the bottom of the game's name, the right edge of the
    // slot and reset buttons' column (set as they are built).
    double titleBottom = 0, slotColumnRight = 0;

    // From bottom to top; the reset dialog, when open, lies above them all. The rain falls at
    // the bottom of the overlay layer, so the consent box and the hard-mode note stay above the
    // drops that come after them.
    std::weak_ptr<platform::Group> view, backdropLayer, frontLayer, overlayLayer, rainLayer,
        optionsLayer, creditsLayer;
    std::weak_ptr<platform::Image> background;

    bool titleClosing = false;
    bool optionsOpen = false;
    bool consentBoxOpen = false;
    bool creditsOpen = false;
    std::weak_ptr<platform::Group> resetDialog, optionsPanel, consentBox, creditsCard;
    std::weak_ptr<platform::Text> hardModeNote;
    platform::TimerHandle rainTimer;

    std::weak_ptr<TitleState> weak() { return weak_from_this(); }
};

// The title's layers and edges, for a visit whose scene view is `view`.
std::shared_ptr<TitleState> makeTitleState(GameContext& ctx, platform::Group& view);

}  // namespace game
