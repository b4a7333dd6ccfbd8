#pragma once
#include <stdexcept>
#include <utility>

namespace platform {

// The one instance of a service that code reaches without being handed it: the engine of this
// run, its physics world, its documents directory, its audio backend... Each service keeps one
// of these (constinit, at namespace scope in its own file) and puts its own `hasX()` / `x()` on
// top of it, so the rules below are written once.
//
// A service comes in one of two ways, and keeps to that one:
// - Installed (a member of the service, declared last so that it is the last thing made and
//   the first to go): the instance is current from its construction on; when it goes, the one
//   it replaced is current again. Instances may go in any order: one that goes while another
//   made after it is still alive is taken out of the line, so no one falls back to it later.
// - set() (services the app installs by hand): replaces the current one, nullptr for none, and
//   gives back the one replaced; the service's destructor calls uninstall(this), which clears
//   the slot only while it is still the current one.
template <class T>
class Current {
  public:
    class Installed;

    // `missing` is the message of the error get() throws when there is none.
    explicit constexpr Current(const char* missing) : missing_(missing) {}
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    bool has() const { return current_ != nullptr; }
    T* find() const { return current_; }
    T& get() const {
        if (!current_) throw std::logic_error(missing_);
        return *current_;
    }

    T* set(T* next) { return std::exchange(current_, next); }
    void uninstall(const T* gone) {
        if (current_ == gone) current_ = nullptr;
    }

  private:
    const char* missing_;
    T* current_ = nullptr;
    Installed* innermost_ = nullptr;  // the last one installed by construction still alive
};

template <class T>
class Current<T>::Installed {
  public:
    Installed(Current& slot, T& self)
        : slot_(slot), self_(self), outer_(slot.innermost_), previous_(slot.set(&self)) {
        slot.innermost_ = this;
    }

    ~Installed() {
        // Unlink this one; one installed after it (if any) falls back to what this one replaced.
        Installed* inner = nullptr;
        Installed* i = slot_.innermost_;
        while (i && i != this) {
            inner = i;
            i = i->outer_;
        }
        if (i && inner) {
            inner->outer_ = outer_;
            if (inner->previous_ == &self_) inner->previous_ = previous_;
        } else if (i) {
            slot_.innermost_ = outer_;
        }
        if (slot_.current_ == &self_) slot_.current_ = previous_;
    }

    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

  private:
    Current& slot_;
    T& self_;
    Installed* outer_;  // installed before this one
    T* previous_;       // current before this one
};

}  // namespace platform
