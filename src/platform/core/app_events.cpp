/*
 * Keeps system events and custom events in two separate listener lists, so a name sent to one
 * never reaches the other.
 */
#include "platform/core/app_events.hpp"

namespace platform {

int AppEvents::addSystemListener(Listener fn) {
    return system_.add(std::move(fn));
}

void AppEvents::removeSystemListener(int id) {
    system_.remove(id);
}

// There is no filter here: each listener gets every system event and tells them apart by the type
// passed in.
void AppEvents::dispatchSystem(const std::string& type) {
    system_.dispatch([&](const Listener& fn) {
        if (fn) fn(type);
        return false;
    });
}

int AppEvents::addListener(const std::string& name, Listener fn) {
    return custom_.add({name, std::move(fn)});
}

void AppEvents::removeListener(int id) {
    custom_.remove(id);
}

bool AppEvents::hasListener(const std::string& name) const {
    return custom_.any([&](const Named& l) { return l.name == name; });
}

void AppEvents::dispatch(const std::string& name) {
    custom_.dispatch([&](const Named& l) {
        if (l.name == name && l.fn) l.fn(name);
        // Returning true would end the walk and keep later listeners from hearing the event.
        return false;
    });
}

}  // namespace platform
