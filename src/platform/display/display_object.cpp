/*
 * Implements what display objects share: removal, touch and tap dispatch, and the conversion
 * between local and content coordinates. Visibility, containment and transforms are worked out by
 * walking the parent chain at each call, so nothing cached has to be refreshed when an object
 * moves.
 */
#include "platform/display/display_object.hpp"

#include "platform/display/group.hpp"

namespace platform {

const char* touchPhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::markRemoved() {
    removed_ = true;
    touch_.clear();
    tap_.clear();
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // Keep ourselves alive until the parent has let go and the subtree is marked.
    auto self = weak_from_this().lock();
    // Marked before detaching, so a further removeSelf on the way returns at once.
    markRemoved();
    if (parent_) parent_->detach(this);
}

void DisplayObject::toFront() {
    if (parent_) parent_->moveToFront(this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->moveToBack(this);
}

// An object counts as within itself.
bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

bool DisplayObject::isEffectivelyVisible() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->isVisible || o->removed_) return false;
    }
    return true;
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
    auto self = weak_from_this().lock();  // a listener may remove us
    // A listener that returns true ends the walk. If one removes this object, touch_ is cleared
    // and the remaining listeners are not called.
    return touch_.dispatch([&](const TouchListener& fn) { return removed_ || (fn && fn(e)); });
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
    auto self = weak_from_this().lock();
    return tap_.dispatch([&](const TapListener& fn) { return removed_ || (fn && fn(e)); });
}

// The anchor is the local origin: width 100 with anchorX 0.5 spans -50 to 50, and with anchorX 0
// spans 0 to 100.
Bounds DisplayObject::localBounds() const {
    Bounds b;
    b.add(-anchorX * width, -anchorY * height);
    b.add((1 - anchorX) * width, (1 - anchorY) * height);
    return b;
}

Affine DisplayObject::localTransform() const {
    return Affine::make(x, y, rotation, xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    // Each parent multiplies from the left, so the object's own transform applies first and the
    // outermost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Bounds DisplayObject::contentBounds() const {
    return contentTransform().map(localBounds());
}

Point DisplayObject::localToContent(double lx, double ly) const {
    return contentTransform().apply(lx, ly);
}

Point DisplayObject::contentToLocal(double cx, double cy) const {
    return contentTransform().inverse().apply(cx, cy);
}

}  // namespace platform
