#include "game/roster/enemy_health_bar.hpp"

#include <memory>
#include <string_view>
#include <utility>

#include "game/records/enemy_unit.hpp"
#include "game/records/fight_state.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kBornAbove = 35;  // where a new bar starts, before its first update
constexpr double kFadeInMs = 300, kShownAlpha = 0.7;
constexpr double kBackAlpha = 0.8;
constexpr double kTitleAboveBadge = 12;
constexpr const char* kFont = "LCD_Solid.ttf";

struct BarLook {
    double backWidth, backHeight, fillWidth, fillHeight;
    const char* badgeImage;
    double badgeSize, badgeAlpha, badgeRight, levelSize;
};
constexpr BarLook kEnemyLook{
    kEnemyBarWidth, kEnemyBarHeight, kEnemyFillWidth, 3, "Background/levelBg2.png", 8, 0.9, 1, 5};
constexpr BarLook kBossLook{
    kBossBarWidth, kBossBarHeight, kBossFillWidth, 10, "Background/levelBg3.png", 14, 0.8, 0, 8};

// Sleepers and units placed idle keep their bar out of the way until the hero picks them.
bool showsOnlyWhileTargeted(const EnemyUnit& enemy) {
    return enemy.sleep == Sleep::asleep || enemy.initialState == EnemyState::idle;
}

void setFill(EnemyUnit& enemy, double fullWidth) {
    auto fill = enemy.healthBar.lock();
    if (!fill) return;
    // A unit without a proper maximum draws an empty bar rather than dividing by it.
    const double ratio = enemy.maxHealth > 0 ? enemy.health / enemy.maxHealth : 0;
    fill->width = fullWidth * ratio;
}

void updateBar(World& w, EnemyUnit& enemy) {
    auto group = enemy.healthBarGroup.lock();
    if (!group || enemy.isRemoved() || group->isRemoved() || enemy.isDead) return;
    if (enemy.isBoss) {
        auto* ui = w.layer(&Layers::uiGroup);
        if (ui && group->parent() != ui) ui->insert(group);
        group->x = w.centerX - kBossBarWidth / 2;
        group->y = w.screenBottom - kBossBarAboveBottom;
        setFill(enemy, kBossFillWidth);
        group->isVisible = enemy.isAggro;
        return;
    }
    // The depth sort keeps the bars over the world's objects; a bar taken elsewhere comes back.
    if (auto* world = w.layer(&Layers::worldLayer); world && group->parent() != world) {
        world->insert(group);
    }
    group->x = enemy.x - kEnemyBarWidth / 2;
    const EnemyRow& row = rowOf(enemy);
    group->y = enemy.y - row.barHeight;
    if (showsOnlyWhileTargeted(enemy)) {
        group->isVisible = w.fight.currentTarget.lock().get() == &enemy;
    } else {
        group->isVisible = !row.barHidden;
    }
    setFill(enemy, kEnemyFillWidth);
}

}  // namespace

void createHealthBar(World& w, EnemyUnit& enemy) {
    enemy.isHittable = true;
    enemy.currentTrees.clear();
    enemy.health = enemy.maxHealth;
    enemy.hasHealthBar = true;
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;

    const BarLook& look = enemy.isBoss ? kBossLook : kEnemyLook;
    auto group = platform::newGroup(*layer);
    group->debugName = "healthBar:" + std::string(unitTypeName(enemy.type));
    // Drawn over the depth-sorted objects, the bars of the units placed first on top: a new bar
    // starts beneath the others.
    group->category = static_cast<std::uint8_t>(Category::overlay);
    group->toBack();
    // The group's origin is the back's left edge on the bar's centre line.
    auto back = platform::newRect(*group, 0, 0, look.backWidth, look.backHeight);
    back->debugName = "healthBarBack";
    back->anchorX = 0;
    back->setFillColor(0, 0, 0);
    back->alpha = kBackAlpha;

    auto badge = platform::newImageRect(*group, look.badgeImage, look.badgeSize, look.badgeSize);
    badge->debugName = "healthBarBadge";
    badge->anchorX = 1;
    badge->x = look.badgeRight;
    badge->alpha = look.badgeAlpha;
    auto level = platform::newText(*group, {.text = std::to_string(enemy.level),
                                            .x = look.badgeRight - look.badgeSize / 2,
                                            .font = kFont,
                                            .fontSize = look.levelSize,
                                            .align = platform::TextAlign::Center});
    level->debugName = "healthBarLevel";

    if (enemy.isBoss) {
        auto title = platform::newText(*group, {.text = rowOf(enemy).bossTitle,
                                                .x = look.badgeRight - look.badgeSize,
                                                .y = -kTitleAboveBadge,
                                                .font = kFont,
                                                .fontSize = 9});
        title->debugName = "bossName";
        title->anchorX = 0;
        title->gradient = platform::Gradient{{1, 0.75f, 0.8f}, {1, 0, 0}};
    }

    auto fill =
        platform::newImageRect(*group, "Background/enemyBar.png", look.fillWidth, look.fillHeight);
    fill->debugName = "healthBarFill";
    fill->anchorX = 0;
    fill->x = 1;

    group->x = enemy.x;
    group->y = enemy.y - kBornAbove;
    group->alpha = 0;
    platform::transitions().to(*group, {.alpha = kShownAlpha, .time = kFadeInMs});
    enemy.healthBar = fill;
    enemy.healthBarGroup = group;
}

void updateEnemyHealthBar(World& w, EnemyUnit& enemy) {
    if (enemy.hasHealthBar) updateBar(w, enemy);
}

void updateHpLocation(World& w) {
    auto& list = w.screen.enemyList;
    // Backwards, so that a removal does not skip the next entry.
    for (std::size_t i = list.size(); i-- > 0;) {
        auto enemy = list[i].lock();
        if (enemy && !enemy->isRemoved() && enemy->hasHealthBar) {
            updateEnemyHealthBar(w, *enemy);
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace game
