#include "game/behaviour/enemy_hit_box.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

enum class BoxShape {
    effect,  // the effect sprite itself, centred on the offset, turned to up and down
    reach,   // an invisible rectangle whose near short end sits on the offset
    around,  // an invisible rectangle centred on the offset whatever the direction
};

struct EffectSheet {
    const char* path;
    int frameWidth, frameHeight, frames;
    double time;
};

// When the enemy walks back to its walking pose: a fixed time, or its wind-up plus some.
struct ResetAt {
    double ms = 0;
    bool afterWindUp = false;
};

struct HitBoxRow {
    std::array<std::string_view, 2> types;
    BoxShape shape;
    double width = 0, height = 0;  // invisible boxes; effects take their frame
    // Offsets from the enemy by direction: right, left, up, down.
    std::array<platform::Point, 4> offsets;
    std::optional<EffectSheet> effect;
    // A mirrored enemy striking up or down puts its effect at this x instead.
    std::optional<double> mirroredUpDownX;
    double turned = 0;  // the around-boxes' own turn (the storm's diamond)
    const char* sound = nullptr;
    double armAt = 0;  // 0: armed when made
    const char* armSound = nullptr;
    bool fast = false;  // continuous collision detection
    double removeAt = 100;
    ResetAt reset{0, true};
};

constexpr std::array<platform::Point, 4> sides(platform::Point side, platform::Point up,
                                               platform::Point down) {
    return {side, side, up, down};
}
constexpr std::array<platform::Point, 4> everywhere(platform::Point p) {
    return {p, p, p, p};
}

constexpr EffectSheet kMud{"Characters/EnemyEffects/mudBlast.png", 42, 20, 5, 400};
constexpr EffectSheet kMinionBeam{"Characters/EnemyEffects/blast.png", 85, 24, 10, 600};
constexpr EffectSheet kRocks{"Characters/EnemyEffects/rocks.png", 59, 13, 13, 600};

const std::array<HitBoxRow, 10> kHitBoxes = {{
    {.types = {"mud"},
     .shape = BoxShape::effect,
     .offsets = {{{31, -2}, {-31, -2}, {-3, -38}, {-3, 38}}},
     .effect = kMud,
     .mirroredUpDownX = 2,
     .sound = "mud",
     .fast = true,
     .removeAt = 200,
     .reset = {300}},
    {.types = {"minion"},
     .shape = BoxShape::effect,
     .offsets = {{{40, -2}, {-40, -2}, {0, -42}, {0, 42}}},
     .effect = kMinionBeam,
     .armAt = 200,
     .armSound = "minionBeam",
     .fast = true,
     .removeAt = 400,
     .reset = {250}},
    {.types = {"slime", "slimeMini"},
     .shape = BoxShape::effect,
     .offsets = {{{40, -2}, {-40, -2}, {0, -42}, {0, 42}}},
     .effect = kRocks,
     .sound = "soilBurst",
     .armAt = 100,
     .fast = true,
     .removeAt = 350,
     .reset = {150}},
    {.types = {"ball"},
     .shape = BoxShape::reach,
     .width = 50,
     .height = 23,
     .offsets = sides({0, -5}, {0, -15}, {0, -15}),
     .sound = "chain",
     .removeAt = 150,
     .reset = {300}},
    {.types = {"warden"},
     .shape = BoxShape::reach,
     .width = 55,
     .height = 25,
     .offsets = sides({0, -5}, {0, -15}, {0, -15}),
     .sound = "flameThrow"},
    {.types = {"guard", "guardDark"},
     .shape = BoxShape::reach,
     .width = 50,
     .height = 20,
     .offsets = sides({0, -4}, {0, -12}, {0, -15}),
     .sound = "slash"},
    {.types = {"ghoul", "ghoulMini"},
     .shape = BoxShape::reach,
     .width = 50,
     .height = 20,
     .offsets = sides({0, -11}, {0, -15}, {0, -15}),
     .sound = "ghoul"},
    {.types = {"trashRed", "trashDark"},
     .shape = BoxShape::around,
     .width = 90,
     .height = 70,
     .offsets = everywhere({0, -20}),
     .sound = "trash",
     .removeAt = 300,
     .reset = {200, true}},
    {.types = {"trash"},
     .shape = BoxShape::around,
     .width = 130,
     .height = 70,
     .offsets = everywhere({0, -20}),
     .sound = "shock"},
    {.types = {"storm"},
     .shape = BoxShape::around,
     .width = 90,
     .height = 90,
     .offsets = everywhere({0, -17}),
     .turned = 45,
     .armAt = 50,
     .removeAt = 250},
}};

// The dark trash strikes with the red trash's box but the plain trash's sound.
constexpr const char* soundFor(const HitBoxRow& row, std::string_view type) {
    return type == "trashDark" ? "shock" : row.sound;
}

const HitBoxRow* hitBoxRowOf(std::string_view type) {
    auto it = std::find_if(kHitBoxes.begin(), kHitBoxes.end(), [&](const HitBoxRow& r) {
        return std::find(r.types.begin(), r.types.end(), type) != r.types.end();
    });
    return it == kHitBoxes.end() ? nullptr : &*it;
}

int directionIndex(std::string_view dir) {
    constexpr std::array<std::string_view, 4> kOrder = {"right", "left", "up", "down"};
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), dir) - kOrder.begin()) % 4;
}

constexpr std::array<double, 4> kTurnByDirection = {0, -180, -90, 90};

std::shared_ptr<platform::DisplayObject> buildBox(World& w, const EnemyUnit& e,
                                                  const HitBoxRow& row, int dir) {
    platform::Group* world = w.layer(&Layers::worldLayer);
    platform::Group* effects = w.layer(&Layers::main2Group);
    if (!world || !effects) return nullptr;
    platform::Point at = row.offsets[dir];
    if (row.shape == BoxShape::effect) {
        if (dir >= 2 && e.xScale < 0 && row.mirroredUpDownX) at.x = *row.mirroredUpDownX;
        const EffectSheet& s = *row.effect;
        auto sheet = platform::newImageSheet(s.path, {.frameWidth = s.frameWidth,
                                                      .frameHeight = s.frameHeight,
                                                      .numFrames = s.frames,
                                                      .sheetContentWidth = s.frameWidth * s.frames,
                                                      .sheetContentHeight = s.frameHeight});
        auto sprite = platform::newSprite(
            *effects, sheet,
            {{.name = "blast", .count = s.frames, .time = s.time, .loopCount = 1}});
        sprite->x = e.x + at.x;
        sprite->y = e.y + at.y;
        if (dir == 1) sprite->xScale = -1;
        if (dir >= 2) sprite->rotation = kTurnByDirection[dir];
        sprite->debugName = "enemyHitBox";
        sprite->setSequence("blast");
        sprite->play();
        return sprite;
    }
    platform::Point centre{e.x + at.x, e.y + at.y};
    double turn = row.turned;
    if (row.shape == BoxShape::reach) {
        turn = kTurnByDirection[dir];
        const double rad = turn * std::numbers::pi / 180;
        centre.x += std::cos(rad) * row.width / 2;
        centre.y += std::sin(rad) * row.width / 2;
    }
    auto box = hitArea(*world, centre.x, centre.y, row.width, row.height);
    box->debugName = "enemyHitBox";
    box->rotation = turn;
    return box;
}

void armBox(World& w, const std::weak_ptr<EnemyUnit>& owner,
            const std::shared_ptr<platform::DisplayObject>& box, const HitBoxRow& row) {
    addSensorBody(*box, row.fast);
    if (row.armSound) w.ctx.sounds.playSound(row.armSound);
    if (auto enemy = owner.lock()) hurtsHeroWhileAlive(w, *enemy, *box, 70, true);
}

}  // namespace

std::string_view strikeDirection(std::string_view sequence) {
    const auto cut = sequence.rfind('_');
    return cut == std::string_view::npos ? "right" : sequence.substr(cut + 1);
}

void spawnEnemyHitBox(World& w, EnemyUnit& enemy, const std::string& sequence) {
    const HitBoxRow* row = hitBoxRowOf(enemy.type);
    if (!row || !techniqueMayRun(w, enemy)) return;
    const int dir = directionIndex(strikeDirection(sequence));
    auto box = buildBox(w, enemy, *row, dir);
    if (!box) return;
    if (const char* sound = soundFor(*row, enemy.type)) w.ctx.sounds.playSound(sound);
    std::weak_ptr<EnemyUnit> owner = enemy.as<EnemyUnit>();
    if (row->armAt <= 0) {
        armBox(w, owner, box, *row);
    } else {
        std::weak_ptr<platform::DisplayObject> boxRef = box;
        armEnemyTimer(w, enemy, "delayer", row->armAt, [owner, boxRef, row](World& w, EnemyUnit&) {
            if (auto b = boxRef.lock(); present(b)) armBox(w, owner, b, *row);
        });
    }
    removeAfter(w, *box, row->removeAt);
    const double resetMs =
        row->reset.ms + (row->reset.afterWindUp ? enemy.speedBox.value_or(0) : 0);
    armEnemyTimer(w, enemy, "delayer2", resetMs, endOfAttackReset);
}

}  // namespace game
