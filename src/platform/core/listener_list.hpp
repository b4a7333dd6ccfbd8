#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Ids for listeners, unique over the whole run, so an id handed to the wrong list removes
// nothing.
inline int nextListenerId() {
    static int next = 0;
    return ++next;
}

// Listeners in install order under their ids. A dispatch walks the list as it stood when the
// dispatch began: a listener removed meanwhile (by an earlier one, or by itself) is not called
// any more, and one added meanwhile is first called by the next dispatch.
template <class T>
class ListenerList {
  public:
    int add(T value) {
        int id = nextListenerId();
        entries_.push_back(std::make_shared<Entry>(id, std::move(value)));
        return id;
    }
    // False when no listener has that id.
    bool remove(int id) {
        return std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
                   if (e->id != id) return false;
                   e->live = false;
                   return true;
               }) > 0;
    }
    void clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }

    template <class Pred>
    bool any(Pred&& pred) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const std::shared_ptr<Entry>& e) { return pred(e->value); });
    }

    // Calls `call(value)` for each listener until one call returns true; true when one did.
    template <class Call>
    bool dispatch(Call&& call) const {
        if (entries_.empty()) return false;
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->live && call(e->value)) return true;
        }
        return false;
    }

  private:
    struct Entry {
        Entry(int i, T v) : id(i), value(std::move(v)) {}
        int id;
        T value;
        bool live = true;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
