/*
 * Settles the level a screen's enemies start from, then the level of a placed enemy. levelBase
 * weighs the rule, the save record and the blood moon; placedLevel applies a row's choice to that
 * base.
 */
#include "game/screens/level_base.hpp"

#include <string>

#include "platform/core/random.hpp"

namespace game {
namespace {

// The flag is true while the boss still stands, so a cleared one means beaten.
bool beaten(const GameData& record, std::string_view boss) {
    return !record.flag("boss", std::string(boss));
}

}  // namespace

LevelBase levelBase(const LevelBaseRule& rule, const GameData& record, bool bloodMoonOn,
                    int heroLevel) {
    LevelBase out{.level = rule.base};
    if (!rule.baseUntilBeaten.empty() && beaten(record, rule.baseUntilBeaten)) {
        out.level = rule.baseOnceBeaten;
    }
    // Where the blood moon's rule names a boss, the screen keeps its plain base until he falls.
    out.bloodMoonGuards = bloodMoonOn && (rule.bloodMoonOnceBeaten.empty() ||
                                          beaten(record, rule.bloodMoonOnceBeaten));
    // Comes last because the hero's level replaces either base: base 5 with hero level 12 gives
    // 12.
    if (rule.heroLevel || out.bloodMoonGuards) out.level = heroLevel;
    return out;
}

std::optional<int> placedLevel(const LevelChoice& choice, int base) {
    switch (choice.kind) {
        case LevelChoice::Kind::base:
            // Equal ends need no draw: base 10 with 2 to 2 gives 12.
            return base + (choice.from == choice.to ? choice.from
                                                    : platform::random(choice.from, choice.to));
        case LevelChoice::Kind::fixed:
            return choice.level;
        case LevelChoice::Kind::none:
            break;
    }
    return std::nullopt;
}

}  // namespace game
