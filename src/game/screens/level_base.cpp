#include "game/screens/level_base.hpp"

#include <string>

#include "platform/core/random.hpp"

namespace game {
namespace {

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
    if (rule.heroLevel || out.bloodMoonGuards) out.level = heroLevel;
    return out;
}

std::optional<int> placedLevel(const LevelSpec& spec, int base) {
    switch (spec.kind) {
        case LevelSpec::Kind::base:
            return base + (spec.from == spec.to ? spec.from : platform::random(spec.from, spec.to));
        case LevelSpec::Kind::fixed:
            return spec.level;
        case LevelSpec::Kind::none:
            break;
    }
    return std::nullopt;
}

}  // namespace game
