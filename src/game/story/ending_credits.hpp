#pragma once

namespace game {

struct World;

// The end credits over the world while play goes on: five cards of four lines fading in and out
// in the middle of the screen, 47 s from the call to the last line's removal. At the last card
// `hearthhoarderStory` becomes 8 and is saved, so the credits do not come back. Every step after
// the first stops the run when the scene is being left; a hit-stop lengthens it by its own
// length, a game pause does not hold it.
void endingCredits(World& w);

}  // namespace game
