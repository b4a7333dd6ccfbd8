#pragma once
#include <vector>

#include "platform/display/sprite.hpp"

namespace game {

// The hero's sheet "Characters/hero2.png": 304 frames of 92 by 65, 13 to a row.
platform::SheetOptions heroSheetOptions();
// Every sequence of the hero: the looping four-way idle, walk, run and sprint; the eight-way
// one-shot actions (attack to attack4, dash, hook, plant), "death" and "deflectDemo". A
// left-facing sequence shows its right-facing twin's frames; the facing code mirrors the sprite.
const std::vector<platform::SequenceData>& heroSequences();

}  // namespace game
