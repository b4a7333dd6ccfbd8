/*
 * Builds the hero's status display and redraws it from his current state. createHeroHealthBar puts
 * the bars, labels and experience bar into one group, stores references to the changing parts on
 * the hero, and ends with updateHealthBar for the first drawing. Later updates change only bar
 * widths and the level text, so nothing is rebuilt. The three bars share makeBar and drawBar,
 * which learn from a BarLayout the sizes and the hero fields that hold the shapes. The experience
 * bar is created here, but updateHealthBar does not touch it.
 */
#include "game/combat/hero_hud.hpp"

#include <algorithm>
#include <string>

#include "game/combat/xp_bar.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// One bar of the HUD: its back and fill, their sizes at level 0 and how far down it stands.
struct BarLayout {
    // Pointers to members: makeBar stores the two shapes through them and drawBar finds them
    // again, so neither needs a case for each bar.
    platform::ObjRef Hero::*back;
    platform::ObjRef Hero::*fill;
    const char* image;
    double backWidth, backHeight, y;
    bool growsWithLevel;
};

constexpr double kFillInset = 1;  // the fill starts 1 unit in and is 2 shorter than its back
constexpr BarLayout kHealth{
    &Hero::backgroundBar, &Hero::healthBar, "Background/hpBar3.png", 102, 10, 0, true};
constexpr BarLayout kStamina{
    &Hero::backgroundBarStamina, &Hero::staminaBar, "Background/staminaBar3.png", 82, 7, 8, true};
constexpr BarLayout kBullets{
    &Hero::backgroundBarBullet, &Hero::bulletBar, "Background/hpBar2.png", 62, 5, 14, false};

constexpr double kLevelLineY = 22, kLevelFontSize = 7;
constexpr double kXpLabelX = -26, kXpLabelY = 30, kXpLabelFontSize = 5;
constexpr double kXpBarX = -17, kXpBarY = 24, kXpBarWidth = 28, kXpBarHeight = 1;
constexpr double kHardModeX = 50, kHardModeFontSize = 8;

void makeBar(Hero& hero, platform::Group& group, const BarLayout& bar) {
    auto back = platform::newRect(group, 0, bar.y, bar.backWidth, bar.backHeight);
    // Anchored at its left end, so a change of width moves only the right end; the fill is
    // anchored the same way and shrinks towards the left.
    back->anchorX = 0;
    back->setFillColor(0, 0, 0);
    auto fill = platform::newImageRect(group, bar.image, bar.backWidth - 2 * kFillInset,
                                       bar.backHeight - 2 * kFillInset);
    fill->anchorX = 0;
    fill->x = kFillInset;
    fill->y = bar.y;
    hero.*bar.back = back;
    hero.*bar.fill = fill;
}

std::shared_ptr<platform::Text> leftText(platform::Group& group, const std::string& text, double x,
                                         double y, double size) {
    auto t = platform::newText(group, {.text = text, .x = x, .y = y, .fontSize = size});
    t->anchorX = 0;
    return t;
}

// Sets a bar's lengths: its back, and its fill as the back less 2 times value / maximum.
void drawBar(const Hero& hero, const BarLayout& bar, double value, double maximum) {
    // At level 5 the health back is 102 + 10 = 112 long; with 30 of 60 health the fill is (112 -
    // 2) * 0.5 = 55. The ammunition bar gets no growth, so its full length stays the same at every
    // level.
    const double grow = bar.growsWithLevel ? 2.0 * hero.level : 0;
    const double backWidth = bar.backWidth + grow;
    const double fraction = maximum > 0 ? std::max(0.0, value) / maximum : 0;
    if (auto back = (hero.*bar.back).lock()) back->width = backWidth;
    if (auto fill = (hero.*bar.fill).lock()) fill->width = (backWidth - 2 * kFillInset) * fraction;
}

}  // namespace

void createHeroHealthBar(World& w, Hero& hero) {
    platform::Group* top = w.layer(&Layers::ui2Group);
    if (!top) return;
    auto group = platform::newGroup(*top);
    group->debugName = "healthBarGroupHero";
    // The bars start 45 units from the screen's left edge, which leaves room for the "Xp " label:
    // at -26 within the group it begins 19 units from that edge.
    group->x = w.screenLeft + 45;
    group->y = w.screenTop + 14;
    group->alpha = 0.8;

    for (const BarLayout* bar : {&kHealth, &kStamina, &kBullets}) makeBar(hero, *group, *bar);
    auto label = leftText(*group, "Lv ", 0, kLevelLineY, kLevelFontSize);
    // The number starts where the measured label ends, so it follows the label's real width. It is
    // kept on the hero because updateHealthBar rewrites it.
    hero.levelBar = leftText(*group, std::to_string(hero.level), label->x + label->width,
                             kLevelLineY, kLevelFontSize);
    leftText(*group, "Xp ", kXpLabelX, kXpLabelY, kXpLabelFontSize);
    w.hud.mainGameXPBar = createXPBar(w, *group, kXpBarX, kXpBarY, kXpBarWidth, kXpBarHeight);
    if (w.isHardMode) {
        auto mark = leftText(*group, "Hard Mode", kHardModeX, kLevelLineY, kHardModeFontSize);
        mark->debugName = "hardMode";
        mark->gradient = platform::Gradient{{1, 0.2f, 0.2f, 1}, {0.6f, 0, 0, 1}};
    }

    // Has to be set before the updateHealthBar call below, which returns at once unless this
    // reference is alive.
    hero.healthBarGroupHero = group;
    w.hud.healthBarGroupHero = group;
    updateHealthBar(w, hero);
}

void updateHealthBar(World& w, Hero& hero) {
    if (hero.isRemoved() || !platform::alive(hero.healthBarGroupHero)) return;
    drawBar(hero, kHealth, hero.health, hero.maxHealth);
    drawBar(hero, kStamina, hero.stamina, hero.maxStamina);
    drawBar(hero, kBullets, w.party.currentBullets, w.party.bulletLimit);
    if (auto level = hero.levelBar.lock()) level->setText(std::to_string(hero.level));
}

}  // namespace game
