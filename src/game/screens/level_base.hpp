#pragma once
#include "game/core/save_record.hpp"
#include "game/screens/screen_def.hpp"

namespace game {

// The screen's level base L for its ordinary enemies, and whether the blood moon raised it (the
// blood-moon guards stand exactly then).
struct LevelBase {
    int level = 1;
    bool bloodMoonGuards = false;
};
LevelBase levelBase(const LevelBaseRule& rule, const GameData& record, bool bloodMoonOn,
                    int heroLevel);

// The level a placed enemy takes: L plus a whole number drawn from the choice's range (drawn once,
// for this enemy), the choice's fixed level, or none (the constructor's rule).
std::optional<int> placedLevel(const LevelChoice& choice, int base);

}  // namespace game
