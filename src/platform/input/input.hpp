#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/listener_list.hpp"
#include "platform/display/display_object.hpp"

namespace platform {

class Stage;

enum class KeyPhase { Down, Up };
struct KeyEvent {
    std::string keyName;  // "a", "s", "space", "back", ...
    KeyPhase phase = KeyPhase::Down;
    const char* phaseName() const { return phase == KeyPhase::Down ? "down" : "up"; }
};
using KeyListener = std::function<bool(const KeyEvent&)>;

// Touches, taps and keys. Events are queued as they arrive and dispatched at the start of the
// next frame. A touch goes to the topmost visible object under it that listens (an object at
// alpha 0.1 still hits; alpha 0 or hidden does not unless hit-testable), then on down the stack
// until a listener returns true. An object that takes the focus of a touch id receives that
// touch's later phases wherever they happen. A touch that ends within a few units of where it
// began is also a tap.
class Input {
  public:
    explicit Input(Stage& stage) : stage_(stage) {}

    void injectTouch(int id, TouchPhase phase, double x, double y);
    void injectKey(const std::string& keyName, KeyPhase phase);
    // Convenience for scripts and tests: a whole tap (began and ended at one point).
    void injectTap(double x, double y, int id = 0);

    // Focus: later phases of touch `id` go to `obj` only. nullptr releases the focus.
    void setFocus(DisplayObject* obj, int id);
    DisplayObject* focusOf(int id) const;

    // The touches down now (begun, neither ended nor cancelled yet), in id order, each where it
    // was last seen: what a screen built under a finger that stays down can take up.
    struct HeldTouch {
        int id = 0;
        double x = 0, y = 0;
    };
    std::vector<HeldTouch> heldTouches() const;

    // Application-wide key listeners, called in install order until one returns true.
    int addKeyListener(KeyListener fn) { return keyListeners_.add(std::move(fn)); }
    void removeKeyListener(int id) { keyListeners_.remove(id); }
    // Touches that reach no object (or none consumed) go to these, in install order.
    int addRuntimeTouchListener(TouchListener fn) { return runtimeTouch_.add(std::move(fn)); }
    void removeRuntimeTouchListener(int id) { runtimeTouch_.remove(id); }

    // Engine: dispatches everything queued.
    void processQueued();
    std::size_t queued() const { return queue_.size(); }

    // Dispatch immediately (used by processQueued; tests may call it directly).
    void dispatchTouch(int id, TouchPhase phase, double x, double y);
    bool dispatchKey(const KeyEvent& e);

    static constexpr double kTapSlop = 10;  // content units

  private:
    struct Queued {
        bool isKey = false;
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        double x = 0, y = 0;
        KeyEvent key;
    };
    struct Track {
        double xStart = 0, yStart = 0;
        double x = 0, y = 0;  // where it was last seen
        bool moved = false;
    };
    void collectHits(DisplayObject& obj, double x, double y, bool tap,
                     std::vector<DisplayObject*>& out);
    // The listening objects under a point, topmost first, held weakly: a listener may remove
    // those below it.
    std::vector<ObjRef> hitsAt(double x, double y, bool tap);
    Stage& stage_;
    std::deque<Queued> queue_;
    std::map<int, Track> tracks_;
    std::map<int, ObjRef> focus_;
    ListenerList<KeyListener> keyListeners_;
    ListenerList<TouchListener> runtimeTouch_;
};

}  // namespace platform
