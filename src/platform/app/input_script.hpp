#pragma once
#include <cstddef>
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

// The largest input file read (over a hundred thousand events): a device or a runaway file
// must not fill the memory before the run starts.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

// What is wrong with `path` as an input file, for a line to the user that starts "--input <path>";
// empty when it is a regular file of at most kMaxScriptBytes that can be opened. It is looked at
// before it is opened, so a device, a pipe or a socket in its place is refused untouched (opening a
// named pipe would wait for a writer before the run starts).
std::string inputScriptFileProblem(const std::string& path);
// The whole text of an input file that inputScriptFileProblem finds sound; nullopt with `error`
// set to its line otherwise.
std::optional<std::string> readInputScriptFile(const std::string& path, std::string& error);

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
