/*
 * Runs the ending credits as a chain of tween callbacks over four text objects that are reused for
 * each card. endingCredits creates the texts and fades in the first card; afterShown then fades a
 * card out after its reading time, and showCard refills the texts and fades in the next, until the
 * last card's texts are removed. The steps hand on only the weak line references and the card's
 * index, so the run ends by itself once one step does not start the next.
 */
#include "game/story/ending_credits.hpp"

#include <array>
#include <memory>
#include <string>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using Lines = std::array<std::weak_ptr<platform::Text>, 4>;

struct CreditCard {
    std::array<const char*, 4> lines;
};

constexpr std::array<CreditCard, 5> kCards = {{
    {{"Written, Directed and Programmed by:", "Merrowin", "", ""}},
    {{"Special Thanks to", "Inkwell Assistant", "Tallow Code Helper", "Brightmoss Notes"}},
    {{"Special Thanks to", "Sable Fenwick", "Hollowpine Asset Market", "Driftwood Sound Library"}},
    {{"Special Thanks to", "Emberfall Music Library", "Gloamreach Engine", "Ostrevane"}},
    {{"And most specially to you", "thank you for playing!", "", "@ostrevane_games"}},
}};
constexpr std::size_t kLastCard = kCards.size() - 1;

// Where the lines stand, from the screen's centre.
constexpr double kTitleFirstX = -20, kLinesX = -50;
constexpr std::array<double, 4> kLineY = {-50, -20, 5, 30};
constexpr double kTitleFontSize = 15, kLineFontSize = 14;

// The first card takes 1 + 1 + 4 + 1 = 7 s, the three after it 2 + 1 + 4 + 1 = 8 s each, the last
// 2 + 1 + 12 + 1 = 16 s: 7 + 24 + 16 = 47 s.
constexpr double kFadeMs = 1000;
constexpr double kFirstFadeInDelayMs = 1000, kFadeInDelayMs = 2000;
constexpr double kShownMs = 4000, kLastShownMs = 12000;

using Step = void (*)(World&, const Lines&, std::size_t card);

// Fades every line to `alpha` after `delay`; the last line's fade ends last (or together with
// the others) and leads to `next`. A line removed with the scene cancels its fade silently,
// which ends the run.
void fadeAll(World& w, const Lines& lines, std::size_t card, double alpha, double delay,
             Step next) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = lines[i].lock();
        // Leaving here also skips the last line, whose fade alone carries `next`, so no further
        // card follows.
        if (!platform::alive(line)) return;
        platform::Tween fade;
        fade.alpha = alpha;
        fade.time = kFadeMs;
        fade.delay = delay;
        if (i + 1 == lines.size()) {
            fade.onComplete =
                whileVisiting(w, [lines, card, next](World& w) { next(w, lines, card); });
        }
        platform::transitions().to(*line, std::move(fade));
    }
}

void showCard(World& w, const Lines& lines, std::size_t card);

void afterShown(World& w, const Lines& lines, std::size_t card) {
    if (w.ctx.app.leavingStage) return;
    if (card < kLastCard) {
        // Step is a plain function pointer, so this lambda can capture nothing and gets the card
        // back as `c`; the test above keeps c + 1 within the table.
        fadeAll(w, lines, card, 0, kShownMs, [](World& w, const Lines& l, std::size_t c) {
            if (!w.ctx.app.leavingStage) showCard(w, l, c + 1);
        });
        return;
    }
    fadeAll(w, lines, card, 0, kLastShownMs, [](World&, const Lines& l, std::size_t) {
        for (const auto& ref : l) {
            if (auto line = ref.lock()) line->removeSelf();
        }
    });
}

// Cards after the first: line 1 moves left, the texts change, the last card marks the story
// done; then the card fades in.
void showCard(World& w, const Lines& lines, std::size_t card) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = lines[i].lock();
        if (!platform::alive(line)) return;
        line->setText(kCards[card].lines[i]);
        if (i == 0) line->x = w.centerX + kLinesX;
    }
    // Written when the last card's texts are set, about 31 s into the run and before its fade-in,
    // so a player who leaves while that card is shown has already had the story marked as done.
    if (card == kLastCard) {
        w.gameData.set("mapStage", "hearthhoarderStory", 8);
        saveWorld(w);
    }
    fadeAll(w, lines, card, 1, kFadeInDelayMs, afterShown);
}

}  // namespace

void endingCredits(World& w) {
    platform::Group* ui = w.layer(&Layers::uiGroup);
    if (!ui) return;
    platform::log("Ending credits");
    Lines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = platform::newText(*ui, {.text = kCards[0].lines[i],
                                            .x = w.centerX + (i == 0 ? kTitleFirstX : kLinesX),
                                            .y = w.centerY + kLineY[i],
                                            .fontSize = i == 0 ? kTitleFontSize : kLineFontSize});
        line->debugName = "creditLine" + std::to_string(i + 1);
        line->alpha = 0;
        lines[i] = line;
    }
    fadeAll(w, lines, 0, 1, kFirstFadeInDelayMs, afterShown);
}

}  // namespace game
