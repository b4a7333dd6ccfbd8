#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/listener_list.hpp"
#include "platform/display/geometry.hpp"

namespace platform {

class DisplayObject;
class Group;
using ObjPtr = std::shared_ptr<DisplayObject>;
using ObjRef = std::weak_ptr<DisplayObject>;

enum class ObjectKind { Group, Image, Sprite, Text, Rect, RoundedRect, Circle, Line };

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* touchPhaseName(TouchPhase p);

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // content units
    double xStart = 0, yStart = 0;  // where this touch began
    int id = 0;                     // touch id; the mouse is 0
    DisplayObject* target = nullptr;
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

// Returning true consumes the event: nothing below receives it.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

// Left-to-right two-colour fill (used on texts).
struct Gradient {
    Color from, to;
    bool operator==(const Gradient&) const = default;
};

// A node of the display tree. Game records derive from the concrete kinds (Sprite, Image, ...) to
// carry their own fields. The parent group owns its children; everybody else keeps weak
// references and checks `isRemoved()` on use.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectKind kind() const { return kind_; }

    // Placement in the parent's coordinates. Physics reads x, y and rotation; transitions animate
    // them. Rotation is in degrees, clockwise on screen. A negative scale mirrors.
    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;  // fractions of width/height; groups ignore them
    double xScale = 1, yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  // receives touches while invisible (or at alpha 0)

  private:
    // Here rather than further down: what every frame's drawing reads of an object lies together
    // (placement, kind, size, colour, flash and texture), a few cache lines for the whole tree.
    bool removed_ = false;
    ObjectKind kind_;

  public:
    // Display size for images, sprites, rectangles and texts (texts measure themselves).
    // Settable at run time (a bar with a left anchor shrinks by width).
    double width = 0, height = 0;

    // Images, sprites and texts: a tint multiplied into the pixels. Shapes: the fill colour.
    Color fill;
    // A white flash: at 1 the drawn pixels turn white and keep their alpha.
    double brightness = 0;

    // The renderer's note of the texture it drew this object with, so that the next frame need
    // not find it by name again. Only the renderer's texture cache reads or writes it.
    struct TextureMemo {
        std::uint64_t generation = 0;  // the cache's, when noted; 0: nothing noted
        void* entry = nullptr;
        std::uint64_t inputs = 0;  // what chose the entry (a size, a frame, a text's revision)
    };
    mutable TextureMemo textureMemo;

    std::optional<Gradient> gradient;
    // Shapes: the outline.
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;

    // A label for debugging and for tests that look objects up.
    std::string debugName;
    // What the game made this object as (0 for a plain display object). The engine never reads
    // it; it lets the game tell its own records apart without a type query per object.
    std::uint8_t category = 0;
    // The game's own record of which this object is a part, if any (set with the category).
    void* userData = nullptr;

    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
    void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    // Detaches from the parent and marks this object and everything under it removed: the
    // timers, transitions, listeners and bodies they own stop with them. Removing twice does
    // nothing. Fields stay readable through any strong reference still held.
    void removeSelf();
    void toFront();
    void toBack();

    // The object that owns `this` in the tree up to the root, inclusive.
    bool isWithin(const DisplayObject& ancestor) const;
    // Visible on screen: this and every ancestor visible, and attached to the stage.
    bool isEffectivelyVisible() const;

    int addTouchListener(TouchListener fn) { return touch_.add(std::move(fn)); }
    void removeTouchListener(int id) { touch_.remove(id); }
    bool hasTouchListeners() const { return !touch_.empty(); }
    int addTapListener(TapListener fn) { return tap_.add(std::move(fn)); }
    void removeTapListener(int id) { tap_.remove(id); }
    bool hasTapListeners() const { return !tap_.empty(); }
    // Dispatch helpers used by the input module; true when a listener consumed the event.
    bool dispatchTouch(const TouchEvent& e);
    bool dispatchTap(const TapEvent& e);

    // The untransformed extent in the object's own coordinates (anchor applied). Groups: the
    // union of their visible children's extents.
    virtual Bounds localBounds() const;
    // Own placement relative to the parent.
    Affine localTransform() const;
    // From own coordinates to content coordinates (the stage root's).
    Affine contentTransform() const;
    Bounds contentBounds() const;
    Point localToContent(double lx, double ly) const;
    Point contentToLocal(double cx, double cy) const;

    template <class T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

  protected:
    explicit DisplayObject(ObjectKind k) : kind_(k) {}
    virtual void markRemoved();

  private:
    friend class Group;
    Group* parent_ = nullptr;
    ListenerList<TouchListener> touch_;
    ListenerList<TapListener> tap_;
};

// True when the reference still points at an object that has not been removed.
inline bool alive(const ObjRef& r) {
    auto p = r.lock();
    return p && !p->isRemoved();
}
template <class T>
bool alive(const std::shared_ptr<T>& p) {
    return p && !p->isRemoved();
}
template <class T>
bool alive(const std::weak_ptr<T>& r) {
    auto p = r.lock();
    return p && !p->isRemoved();
}

}  // namespace platform
