#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

// A group draws its children in insertion order; the last child is on top.
class Group : public DisplayObject {
  public:
    Group() : DisplayObject(ObjectKind::Group) {}
    ~Group() override;

    // Inserting a child that is already in a group (this one included) moves it to the top here.
    // Its x/y are kept and now count in this group's coordinates.
    void insert(const ObjPtr& child);
    void insert(int index, const ObjPtr& child);  // 0-based position, clamped
    int numChildren() const { return static_cast<int>(children_.size()); }
    // 0-based; nullptr when out of range.
    DisplayObject* child(int i) const;
    const std::vector<ObjPtr>& children() const { return children_; }
    int indexOf(const DisplayObject* child) const;
    // Removes every child (each as by removeSelf).
    void removeAll();

    // For the test harness (which may wrap it): the first object under this group whose
    // debugName is `name`, depth first in drawing order (a group before what it holds, back to
    // front), or all of them in that order. The group itself is not looked at; an empty name
    // finds nothing; a removed group holds nothing.
    ObjPtr findByName(std::string_view name) const;
    std::vector<ObjPtr> findAllByName(std::string_view name) const;

    Bounds localBounds() const override;

    // Reorder helpers used by DisplayObject::toFront/toBack and the depth sort.
    void moveToFront(DisplayObject* child);
    void moveToBack(DisplayObject* child);
    // Stable reorder of the children by a key (the world's depth sort); removed children are
    // unaffected by the comparator's view of them.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // Puts the children in a new order at once: `order[i]` is the place now of the child that is
    // to stand at place i. An order that is not one of all the children (a place missing or
    // named twice, or the wrong count) changes nothing and returns false.
    bool reorder(std::span<const int> order);

  protected:
    void markRemoved() override;

  private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<ObjPtr> children_;
    std::vector<ObjPtr> arranged_;  // reorder's new list, kept (empty) from call to call
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace platform
