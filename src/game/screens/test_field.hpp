#pragma once

namespace game {

struct ScreenDef;

// Plain fields for tests and benchmarks, in place of the game's screens (GameContext::screenDefs
// = testFieldDef): each stage's field has the size, names and music of the game's screen of
// that number, no walls, and one exit down its right edge to the next stage's field, taking the
// hero to (60, 120). It stands the stand-in enemies and props `ctx.testScreenContent` asks for,
// walking the roster's and the props' rows, clear of the hero's start and the exit; the field of
// stage 21, behind the first exit, also stands one of every prop and bundle, with grass tufts and
// trees on the way in. Nothing outside 1 to 26.
const ScreenDef* testFieldDef(int stage);

}  // namespace game
