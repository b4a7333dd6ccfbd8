#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace platform {

// A scripted input event for the headless runner, injected before its frame runs.
struct ScriptedEvent {
    enum class Type { Touch, Tap, Key } type = Type::Touch;
    int frame = 0;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;
    std::string key;
    KeyPhase keyPhase = KeyPhase::Down;
};

// The last frame a script may name (over 190 days of frames), and how far from the content a
// coordinate may lie (a touch beside the content is one on a wider window's extra area).
inline constexpr int kMaxScriptFrame = 1'000'000'000;
inline constexpr double kMaxScriptCoordinate = 100'000;

// One event a line, by frame number (frames count from 1), '#' starts a comment:
//   <frame> touch <id> <began|moved|ended|cancelled> <x> <y>
//   <frame> tap <x> <y>
//   <frame> key <name>            (pressed at the frame, released at the next)
//   <frame> key <name> <down|up>
// Coordinates are content units. Returns nullopt with `error` naming the line on a mistake, a
// frame outside 1 to kMaxScriptFrame or a coordinate beyond kMaxScriptCoordinate among them. A
// run of `lastFrame` frames (--frames) never reaches a line of a later frame, which is refused
// too (a press on the last frame may still be released after it). The events come sorted by
// frame, those of one frame in the order of the file.
std::optional<std::vector<ScriptedEvent>> parseInputScript(const std::string& text,
                                                           std::string& error,
                                                           int lastFrame = kMaxScriptFrame);

// The events of `frame` in `events`, which are sorted by frame as parseInputScript gives them;
// found by halving, so a long script costs each frame little.
std::span<const ScriptedEvent> eventsAt(std::span<const ScriptedEvent> events, int frame);

// Injects the events of `frame` (from events sorted by frame) into the input queue.
void injectScripted(Input& in, std::span<const ScriptedEvent> events, int frame);

}  // namespace platform
