#include "platform/display/group.hpp"

#include <algorithm>

namespace platform {

Group::~Group() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const ObjPtr& child) {
    insert(numChildren(), child);
}

void Group::insert(int index, const ObjPtr& child) {
    if (!child || child.get() == this || isRemoved() || child->isRemoved()) return;
    for (DisplayObject* p = this; p; p = p->parent_) {
        if (p == child.get()) return;  // a group cannot go inside itself
    }
    ObjPtr keep = child;
    if (child->parent_) {
        if (child->parent_ == this) {
            int at = indexOf(child.get());
            children_.erase(children_.begin() + at);
        } else {
            child->parent_->detach(child.get());
        }
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
}

namespace {

// Walks the objects under `g` depth first in drawing order until `visit` returns true.
template <class Visit>
bool walkUnder(const Group& g, Visit& visit) {
    for (const ObjPtr& c : g.children()) {
        if (visit(c)) return true;
        if (c->kind() == ObjectKind::Group && walkUnder(static_cast<const Group&>(*c), visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ObjPtr Group::findByName(std::string_view name) const {
    ObjPtr found;
    if (name.empty() || isRemoved()) return found;
    auto visit = [&](const ObjPtr& o) {
        if (o->debugName == name) found = o;
        return found != nullptr;
    };
    walkUnder(*this, visit);
    return found;
}

std::vector<ObjPtr> Group::findAllByName(std::string_view name) const {
    std::vector<ObjPtr> found;
    if (name.empty() || isRemoved()) return found;
    auto visit = [&](const ObjPtr& o) {
        if (o->debugName == name) found.push_back(o);
        return false;
    };
    walkUnder(*this, visit);
    return found;
}

DisplayObject* Group::child(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[i].get();
}

int Group::indexOf(const DisplayObject* c) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == c) return i;
    }
    return -1;
}

void Group::removeAll() {
    while (!children_.empty()) {
        DisplayObject& c = *children_.back();
        // Children of a removed group are marked already, and removeSelf would leave them here.
        if (c.isRemoved()) {
            detach(&c);
        } else {
            c.removeSelf();
        }
    }
}

void Group::detach(DisplayObject* c) {
    int at = indexOf(c);
    if (at < 0) return;
    ObjPtr keep = children_[at];  // released when we return, after the parent link is cleared
    children_.erase(children_.begin() + at);
    keep->parent_ = nullptr;
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    for (auto& c : children_) {
        if (!c->isRemoved()) c->markRemoved();
    }
}

Bounds Group::localBounds() const {
    Bounds b;
    for (auto& c : children_) {
        if (!c->isVisible) continue;
        b.add(c->localTransform().map(c->localBounds()));
    }
    return b;
}

void Group::moveToFront(DisplayObject* c) {
    int at = indexOf(c);
    if (at < 0) return;
    ObjPtr keep = children_[at];
    children_.erase(children_.begin() + at);
    children_.push_back(keep);
}

void Group::moveToBack(DisplayObject* c) {
    int at = indexOf(c);
    if (at < 0) return;
    ObjPtr keep = children_[at];
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin(), keep);
}

void Group::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const ObjPtr& a, const ObjPtr& b) { return less(*a, *b); });
}

bool Group::reorder(std::span<const int> order) {
    const std::size_t n = children_.size();
    if (order.size() != n) return false;
    // Each child is taken into the new list as its place comes up; one taken already (a place
    // named twice) or a place out of range puts back what was taken. The world's depth sort
    // reorders most frames, so the two lists trade places and nothing is allocated.
    arranged_.clear();
    arranged_.reserve(n);
    for (int at : order) {
        if (at < 0 || static_cast<std::size_t>(at) >= n || !children_[at]) {
            for (std::size_t i = 0; i < arranged_.size(); ++i) {
                children_[order[i]] = std::move(arranged_[i]);
            }
            arranged_.clear();
            return false;
        }
        arranged_.push_back(std::move(children_[at]));
    }
    children_.swap(arranged_);
    arranged_.clear();
    return true;
}

}  // namespace platform
