#pragma once
#include <optional>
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

// One event a line, by frame number (frames count from 1), '#' starts a comment:
//   <frame> touch <id> <began|moved|ended|cancelled> <x> <y>
//   <frame> tap <x> <y>
//   <frame> key <name>            (pressed at the frame, released at the next)
//   <frame> key <name> <down|up>
// Coordinates are content units. Returns nullopt with `error` naming the line on a mistake.
std::optional<std::vector<ScriptedEvent>> parseInputScript(const std::string& text,
                                                           std::string& error);

// Injects the events of `frame` into the input queue.
void injectScripted(Input& in, const std::vector<ScriptedEvent>& events, int frame);

}  // namespace platform
