#pragma once

namespace game {

// The fires that spread through the blood king's corner of screen 15 after his defeat, in four
// waves; a wave due while the scene is being left is skipped.
void addFireEveryWhere();

}  // namespace game
