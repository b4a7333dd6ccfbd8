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
//
// A dispatch holds the list it walks rather than copying it: a change made while one is under
// way (the list then has more than one holder) goes to a fresh copy, which the next dispatch
// walks. Events far outnumber changes, so most dispatches copy nothing.
template <class T>
class ListenerList {
  public:
    int add(T value) {
        int id = nextListenerId();
        own().push_back(std::make_shared<Entry>(id, std::move(value)));
        return id;
    }
    // False when no listener has that id.
    bool remove(int id) {
        if (!entries_) return false;
        auto found = std::find_if(entries_->begin(), entries_->end(),
                                  [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
        if (found == entries_->end()) return false;
        (*found)->live = false;
        const auto at = found - entries_->begin();
        Entries& mine = own();
        mine.erase(mine.begin() + at);
        return true;
    }
    void clear() {
        if (!entries_) return;
        for (auto& e : *entries_) e->live = false;
        entries_.reset();
    }
    bool empty() const { return !entries_ || entries_->empty(); }

    template <class Pred>
    bool any(Pred&& pred) const {
        return entries_ &&
               std::any_of(entries_->begin(), entries_->end(),
                           [&](const std::shared_ptr<Entry>& e) { return pred(e->value); });
    }

    // Calls `call(value)` for each listener until one call returns true; true when one did.
    template <class Call>
    bool dispatch(Call&& call) const {
        if (empty()) return false;
        // Held, so that the walk survives changes to the list and the list's own end.
        const std::shared_ptr<const Entries> walked = entries_;
        for (const auto& e : *walked) {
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
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // The entries to change: a copy of their own when a dispatch is walking them.
    Entries& own() {
        if (!entries_) {
            entries_ = std::make_shared<Entries>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<Entries>(*entries_);
        }
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
};

}  // namespace platform
