#include "game/services/menu/quit_page.hpp"

#include "game/records/world.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/visit/scene_exits.hpp"

namespace game {
namespace {

constexpr double kAnswerDx = 60, kAnswerDy = 30, kTitleSize = 14, kAnswerSize = 18;

// A tap on an answer: acted on only while the menu is on top and the scene stays, taken either
// way so that it reaches nothing beneath.
platform::TapListener answer(World& w, WindowAction act) {
    return whileVisiting(w, [act](World& w, const platform::TapEvent&) {
        if (act && windowOnTop(w, WindowId::menu)) act(w);
        return true;
    });
}

}  // namespace

void buildQuitPage(World& w, platform::Group& page) {
    const double cx = w.centerX, cy = w.centerY;
    addText(page, {.text = "Quit Game", .x = cx, .y = cy, .size = kTitleSize})->debugName =
        "menuQuitTitle";
    auto yes = addText(
        page, {.text = "Yes", .x = cx - kAnswerDx, .y = cy + kAnswerDy, .size = kAnswerSize});
    yes->debugName = "menuQuitYes";
    yes->addTapListener(answer(w, exitGame));
    auto no = addText(
        page, {.text = "No", .x = cx + kAnswerDx, .y = cy + kAnswerDy, .size = kAnswerSize});
    no->debugName = "menuQuitNo";
    no->addTapListener(answer(w, nullptr));
}

}  // namespace game
