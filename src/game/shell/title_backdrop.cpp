/*
 * Builds the title's moving scenery in the layers that TitleState holds and keeps it going with
 * timers and tweens. The layers must exist before the build and start functions run, and the
 * flashes act on the image that buildBackground stores. Delayed callbacks hold the state and the
 * display objects by weak reference and do nothing once either has gone or titleClosing is set, so
 * closing the title stops the animal rounds and the rain from going on.
 */
#include "game/shell/title_backdrop.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/game_context.hpp"
#include "game/shell/text_fit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using platform::Color;

// One step of an animal's round: play a sequence for a while, walking `walk` units across
// (to the right facing right, to the left mirrored) or standing.
struct CycleStep {
    std::string_view sequence;
    double ms;
    double walk = 0;
};

struct AnimalDef {
    // The names and the sheet are views, so they must refer to text that outlives the definition,
    // as string literals do.
    std::string_view name;
    std::string_view sheet;
    platform::SheetOptions frames;
    // Each sequence named in `round` must be listed here. "right" and "left" share the same
    // frames; runRoundStep mirrors the sprite for the way back.
    std::array<platform::SequenceData, 4> sequences;
    // The round starts again after its last entry, so its walks must add up to zero or the animal
    // drifts further each time: the fox goes 120 to the right, then 120 to the left.
    std::array<CycleStep, 5> round;
};

const AnimalDef kFox{
    .name = "fox",
    .sheet = "Characters/fox.png",
    .frames = {.frameWidth = 28, .frameHeight = 23, .numFrames = 36},
    .sequences = {{{.name = "idle", .start = 1, .count = 5, .time = 500},
                   {.name = "eat", .start = 10, .count = 8, .time = 800},
                   {.name = "right", .start = 19, .count = 5, .time = 500},
                   {.name = "left", .start = 19, .count = 5, .time = 500}}},
    .round = {{{"idle", 1000},
               {"right", 1600, 120},
               {"idle", 1600},
               {"eat", 1600},
               {"left", 1600, -120}}},
};

// This round lasts 9 seconds against the fox's 7.4, so the two animals do not move in step.
const AnimalDef kDeer{
    .name = "deer",
    .sheet = "Characters/deer.png",
    .frames = {.frameWidth = 56, .frameHeight = 58, .numFrames = 59},
    .sequences = {{{.name = "idle", .start = 31, .count = 15, .time = 1500},
                   {.name = "eat", .start = 16, .count = 6, .time = 600},
                   {.name = "right", .start = 1, .count = 8, .time = 800},
                   {.name = "left", .start = 1, .count = 8, .time = 800}}},
    .round =
        {{{"idle", 2000}, {"right", 2000, 70}, {"idle", 2000}, {"eat", 1000}, {"left", 2000, -70}}},
};

// Spent in "idle" before the round begins with its own idle step, so the fox first walks after 800
// + 1000 = 1800 ms and the deer after 2800 ms.
constexpr double kAnimalStartMs = 800;
constexpr double kRainStartMs = 500;
constexpr double kRainEveryMs = 100;

// Both flashes: on for 200 ms, off for 100 ms, on again for 200 ms, then off.
struct FlashStep {
    double atMs;
    bool on;
};
// Times count from the start of the flash, not from the previous step, so all the timers can be
// set at once. The last step must be an off, or the background would stay lit.
constexpr std::array kFlashSteps = {FlashStep{0, true}, FlashStep{200, false}, FlashStep{300, true},
                                    FlashStep{500, false}};

// Changes brightness alone, while redFlash changes the fill alone, so neither undoes the other's
// effect.
void whiteFlash(platform::Image& bg, bool on) {
    bg.brightness = on ? 1 : 0;
}
void redFlash(platform::Image& bg, bool on) {
    // Off sets plain white rather than restoring an earlier fill, so a tint given to the
    // background elsewhere would be lost.
    bg.fill = on ? Color{0.5f, 0, 0, 1} : Color{1, 1, 1, 1};
}

// Plays the sound even when there is no background to flash. The first step is applied directly,
// without a timer; the other three follow at 200, 300 and 500 ms.
void flash(TitleState& st, void (*apply)(platform::Image&, bool)) {
    st.ctx.sounds.playSound("lightningBomb");
    auto bg = st.background.lock();
    if (!platform::alive(bg)) return;
    apply(*bg, kFlashSteps.front().on);
    for (std::size_t i = 1; i < kFlashSteps.size(); ++i) {
        platform::timers().performWithDelay(
            *bg, kFlashSteps[i].atMs,
            [ws = st.weak(), ref = st.background, apply, on = kFlashSteps[i].on] {
                auto s = ws.lock();
                auto image = ref.lock();
                if (!s || s->titleClosing || !platform::alive(image)) return;
                apply(*image, on);
            });
    }
}

std::shared_ptr<platform::Sprite> newLoopingSprite(platform::Group& parent, const char* sheet,
                                                   platform::SheetOptions frames,
                                                   platform::SequenceData sequence) {
    auto sprite = platform::newSprite(parent, platform::newImageSheet(sheet, frames), {sequence});
    sprite->setSequence(sequence.name);
    sprite->play();
    return sprite;
}

// Plays step i and arranges for the next one: a standing step hands over by a timer, a walking
// step by the end of its tween. Each call returns before the next begins, so the endless round
// does not deepen the call stack.
void runRoundStep(std::weak_ptr<TitleState> ws, std::weak_ptr<platform::Sprite> ref,
                  const AnimalDef* animal, std::size_t i) {
    auto st = ws.lock();
    auto sprite = ref.lock();
    if (!st || st->titleClosing || !platform::alive(sprite)) return;
    const CycleStep& step = animal->round[i];
    sprite->setSequence(std::string(step.sequence));
    sprite->play();
    // Standing steps leave the facing alone: the fox eats still facing right after its walk that
    // way, and begins the next round facing left.
    if (step.walk > 0) sprite->xScale = 1;
    if (step.walk < 0) sprite->xScale = -1;
    auto next = [ws, ref, animal, i] {
        // Wraps to the first step: with five steps, 4 is followed by (4 + 1) % 5 = 0.
        runRoundStep(ws, ref, animal, (i + 1) % animal->round.size());
    };
    if (step.walk == 0) {
        platform::timers().performWithDelay(*sprite, step.ms, next);
        return;
    }
    platform::Tween walk;
    walk.x = step.walk;
    // Makes x an offset from where the animal stands, so one round serves any starting position.
    walk.delta = true;
    walk.time = step.ms;
    walk.onComplete = next;
    platform::transitions().to(*sprite, std::move(walk));
}

// The delayed callback keeps the address of `animal`, as does every later step of the round, so
// the definition must outlive the sprite; kFox and kDeer last for the whole program.
void placeAnimal(TitleState& st, const AnimalDef& animal, double x, double y) {
    auto layer = st.backdropLayer.lock();
    auto sheet = platform::newImageSheet(std::string(animal.sheet), animal.frames);
    auto sprite = platform::newSprite(
        *layer, sheet,
        std::vector<platform::SequenceData>(animal.sequences.begin(), animal.sequences.end()));
    sprite->debugName = std::string(animal.name);
    sprite->x = x;
    sprite->y = y;
    sprite->setSequence("idle");
    sprite->play();
    platform::timers().performWithDelay(
        *sprite, kAnimalStartMs,
        [ws = st.weak(), ref = std::weak_ptr<platform::Sprite>(sprite), a = &animal] {
            runRoundStep(ws, ref, a, 0);
        });
}

}  // namespace

void buildBackground(TitleState& st) {
    auto layer = st.backdropLayer.lock();
    auto bg = platform::newImageRect(*layer, "Background/openingBg.png", 471, 311);
    bg->debugName = "titleBackground";
    bg->x = st.centerX;
    bg->y = st.centerY;
    // The flashes look the image up here, and until it is set they only make their sound.
    st.background = bg;
}

// Later children are drawn over earlier ones, so the order of creation matters: the tree covers
// the fire where they overlap, and the heroes come in front of everything else in the group.
void buildCampfire(TitleState& st) {
    auto front = st.frontLayer.lock();
    auto group = platform::newGroup(*front);
    group->debugName = "campfire";
    const double px = st.right - 80, py = st.bottom - 40;
    auto image = [&](const char* path, double w, double h, double x, double y) {
        auto img = platform::newImageRect(*group, path, w, h);
        img->x = x;
        img->y = y;
    };
    image("Background/MapObjects/campObjects/sacred firepit.png", 60, 37, px, py);
    auto fire = newLoopingSprite(*group, "Background/MapObjects/campFire.png",
                                 {.frameWidth = 20, .frameHeight = 26, .numFrames = 9},
                                 {.name = "fire", .start = 2, .count = 8, .time = 800});
    // Puts the sprite's y near the foot of the flames: of its 26 units, about 20 rise above the
    // firepit's centre and 6 reach below it.
    fire->anchorY = 0.76;
    fire->x = px;
    fire->y = py;
    image("Background/MapObjects/bigTree.png", 228, 182, px - 3, py - 105);
    image("Background/MapObjects/Gigantic Sword.png", 158, 183, st.left + 40, py - 55);
    auto heroes = newLoopingSprite(*group, "Background/titleHeroBot.png",
                                   {.frameWidth = 100, .frameHeight = 50, .numFrames = 13},
                                   {.name = "strike", .start = 1, .count = 13, .time = 1300});
    heroes->x = px - 10;
    heroes->y = py - 10;
}

void startRain(TitleState& st) {
    auto layer = st.overlayLayer.lock();
    platform::timers().performWithDelay(*layer, kRainStartMs,
                                        [ws = st.weak(), ref = st.overlayLayer] {
                                            auto s = ws.lock();
                                            auto owner = ref.lock();
                                            if (!s || s->titleClosing || !platform::alive(owner))
                                                return;
                                            // The repeating timer starts only after the first
                                            // delay, so rainTimer is not set before then, and the
                                            // first drop falls about 500 + 100 = 600 ms after the
                                            // call.
                                            s->rainTimer = platform::timers().performWithDelay(
                                                *owner, kRainEveryMs,
                                                [ws] {
                                                    if (auto s2 = ws.lock()) spawnRainDrop(*s2);
                                                },
                                                0);
                                        });
}

void spawnRainDrop(TitleState& st) {
    auto layer = st.rainLayer.lock();
    if (st.titleClosing || !platform::alive(layer)) return;
    // Starts just above the content area, so the drop does not pop up in view.
    auto drop = platform::newRect(*layer, 0, -10, 2, 10);
    drop->debugName = "rainDrop";
    drop->fill = {1, 0, 0, 1};
    drop->alpha = 0.6;
    // The edges are cut to whole numbers for the integer random range.
    drop->x = platform::random(static_cast<int>(st.left), static_cast<int>(st.right));
    platform::Tween fall;
    fall.y = platform::stage().contentHeight() + 10;
    // This tween is not relative, unlike the animals' walks, so the slant is added to the drop's
    // own x.
    fall.x = drop->x + platform::random(10, 20);  // the rain slants to the right
    // With a new drop every 100 ms and falls of 500 to 1000 ms, some five to ten drops are in the
    // air at once.
    fall.time = platform::random(500, 1000);
    fall.onComplete = [ws = st.weak(), ref = std::weak_ptr<platform::Rect>(drop)] {
        auto s = ws.lock();
        auto d = ref.lock();
        if (!s || s->titleClosing || !d) return;
        // Without this, the layer would gain ten finished drops a second.
        d->removeSelf();
    };
    platform::transitions().to(*drop, std::move(fall));
}

void startFoxAndDeer(TitleState& st) {
    // Starting points, to which the walks are added: the fox ranges from 80 to 200 right of the
    // centre, the deer from 40 to 110 right of the left edge.
    placeAnimal(st, kFox, st.centerX + 80, st.centerY + 25);
    placeAnimal(st, kDeer, st.left + 40, st.top + 20);
}

void buildTitleText(TitleState& st) {
    auto front = st.frontLayer.lock();
    const double x = st.centerX, y = st.centerY - 60;
    // A layered shadow: a warm copy behind, a black one in the middle, the red one on top.
    struct Copy {
        double dx, dy;
        Color colour;
        bool gradient;
    };
    constexpr std::array kCopies = {Copy{1, 1, {0.6f, 0.33f, 0.15f, 1}, false},
                                    Copy{0, 0, {0, 0, 0, 1}, false},
                                    Copy{-3, -3, {1, 1, 1, 1}, true}};
    for (const Copy& c : kCopies) {
        platform::TextOptions o;
        o.text = "Gloamreach";
        o.font = "LCD_Solid.ttf";
        o.fontSize = 50;
        o.align = platform::TextAlign::Center;
        auto t = platform::newText(*front, o);
        t->debugName = "titleText";
        t->x = x + c.dx;
        t->y = y + c.dy;
        t->fill = c.colour;
        if (c.gradient) t->gradient = platform::Gradient{{0.45f, 0, 0, 1}, {1, 0.5f, 0.5f, 1}};
        // Keeps the lowest edge of the three copies as measured in the loaded font; the copy
        // shifted down by 1 decides it. A larger value already stored stays.
        st.titleBottom = std::max(st.titleBottom, bottomOf(*t));
    }
}

void flashLightning(TitleState& st) {
    flash(st, whiteFlash);
}
void flashRed(TitleState& st) {
    flash(st, redFlash);
}

}  // namespace game
