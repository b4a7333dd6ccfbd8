#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/app/input_script.hpp"
#include "platform/display/geometry.hpp"

namespace bot {

// Everything the bot gives the game, as the lines of an input file and as the events injected:
// each line goes through the input file's own parser first, so what the game receives is what
// the file says and the binary replays the same run.
class Recorder {
  public:
    // The frame the next events belong to (injected before it runs).
    void setFrame(int frame);
    int frame() const { return frame_; }

    void touch(const char* phase, int x, int y);
    void tap(int x, int y);
    void tap(const platform::Point& p);
    void key(const std::string& name, const char* phase);

    // A key pressed now and let go `frames` frames later (1: the next frame). While one is held
    // no other is pressed. The release is given by `releaseDue`, which the run calls each frame.
    bool press(const std::string& name, int frames = 1);
    bool keyHeld() const { return held_.has_value(); }
    void releaseDue();

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<platform::ScriptedEvent>& events() const { return events_; }

  private:
    void emit(const std::string& what);

    int frame_ = 0;
    struct HeldKey {
        std::string name;
        int upAt = 0;
    };
    std::optional<HeldKey> held_;
    std::vector<std::string> lines_;
    std::vector<platform::ScriptedEvent> events_;
};

// The floating joystick: the finger goes down on the left of the screen and is drawn past the
// knob's reach towards where the hero is to walk, so he walks at full speed. It moves only when
// the way turns (sixteen directions), and lets go when told or when nothing steers it.
class Stick {
  public:
    void steer(Recorder& in, double dx, double dy);
    void release(Recorder& in);
    bool held() const { return held_; }

  private:
    bool held_ = false;
    int x_ = 0, y_ = 0;
};

}  // namespace bot
