/*
 * Turns what the bot decides in a frame into input-script lines, kept both as text and as parsed
 * events. Touches, taps and keys all end in `emit`, which stamps them with the current frame, so
 * `setFrame` has to come first. The stick remembers its finger's last position and writes only
 * when that changes.
 */
#include "bot_input.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>

namespace bot {
namespace {

// Where the finger goes down, and how far it is drawn (past the knob's largest offset).
constexpr int kStickX = 80, kStickY = 150, kStickReach = 20;

}  // namespace

void Recorder::setFrame(int frame) {
    frame_ = frame;
}

void Recorder::touch(const char* phase, int x, int y) {
    emit("touch 0 " + std::string(phase) + " " + std::to_string(x) + " " + std::to_string(y));
}

void Recorder::tap(int x, int y) {
    emit("tap " + std::to_string(x) + " " + std::to_string(y));
}

void Recorder::tap(const platform::Point& p) {
    tap(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

void Recorder::key(const std::string& name, const char* phase) {
    emit("key " + name + " " + phase);
}

bool Recorder::press(const std::string& name, int frames) {
    // Pressed at frame 100 for 24 frames, a key is due up at 124; zero or less counts as 1.
    if (held_) return false;
    key(name, "down");
    held_ = HeldKey{name, frame_ + std::max(1, frames)};
    return true;
}

void Recorder::releaseDue() {
    if (held_ && frame_ >= held_->upAt) {
        key(held_->name, "up");
        held_.reset();
    }
}

void Recorder::emit(const std::string& what) {
    const std::string line = std::to_string(frame_) + " " + what;
    std::string err;
    auto parsed = platform::parseInputScript(line, err);
    // Exactly one event per line keeps `lines_` and `events_` in step by index.
    if (!parsed || parsed->size() != 1) {
        std::cerr << "unreadable event \"" << line << "\": " << err << "\n";
        std::exit(1);
    }
    lines_.push_back(line);
    events_.push_back(parsed->front());
}

void Stick::steer(Recorder& in, double dx, double dy) {
    const double len = std::hypot(dx, dy);
    if (len < 1e-6) {
        release(in);
        return;
    }
    const double step = std::numbers::pi / 8;
    // Rounded to the nearest 22.5 degrees: (3, 1) lies at 18.4, becomes 22.5 and draws the finger
    // to (98, 158).
    const double a = std::round(std::atan2(dy, dx) / step) * step;
    const int px = kStickX + static_cast<int>(std::lround(std::cos(a) * kStickReach));
    const int py = kStickY + static_cast<int>(std::lround(std::sin(a) * kStickReach));
    // The first call only puts the finger down; the direction waits for the next call.
    if (!held_) {
        in.touch("began", kStickX, kStickY);
        held_ = true;
        x_ = kStickX, y_ = kStickY;
        return;
    }
    if (px != x_ || py != y_) {
        in.touch("moved", px, py);
        x_ = px, y_ = py;
    }
}

void Stick::release(Recorder& in) {
    if (!held_) return;
    in.touch("ended", x_, y_);
    held_ = false;
}

}  // namespace bot
