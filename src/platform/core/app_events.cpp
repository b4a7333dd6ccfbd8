#include "platform/core/app_events.hpp"

#include <algorithm>

namespace platform {

int AppEvents::addSystemListener(Listener fn) {
    int id = nextId_++;
    system_.push_back({id, "", std::move(fn)});
    return id;
}

void AppEvents::removeSystemListener(int id) {
    std::erase_if(system_, [id](const Rec& r) { return r.id == id; });
}

void AppEvents::dispatchSystem(const std::string& type) {
    auto copy = system_;
    for (auto& r : copy) {
        if (r.fn) r.fn(type);
    }
}

int AppEvents::addListener(const std::string& name, Listener fn) {
    int id = nextId_++;
    custom_.push_back({id, name, std::move(fn)});
    return id;
}

void AppEvents::removeListener(int id) {
    std::erase_if(custom_, [id](const Rec& r) { return r.id == id; });
}

bool AppEvents::hasListener(const std::string& name) const {
    return std::any_of(custom_.begin(), custom_.end(),
                       [&](const Rec& r) { return r.name == name; });
}

void AppEvents::dispatch(const std::string& name) {
    auto copy = custom_;
    for (auto& r : copy) {
        if (r.name == name && r.fn) r.fn(name);
    }
}

}  // namespace platform
