#pragma once
#include <functional>
#include <string>

#include "platform/core/listener_list.hpp"

namespace platform {

// Application events: the system's "applicationStart", "applicationSuspend",
// "applicationResume", "applicationExit", and custom events dispatched by name
// ("rewardedVideoCompleted").
class AppEvents {
  public:
    using Listener = std::function<void(const std::string& name)>;

    int addSystemListener(Listener fn);
    void removeSystemListener(int id);
    void dispatchSystem(const std::string& type);

    int addListener(const std::string& name, Listener fn);
    void removeListener(int id);
    bool hasListener(const std::string& name) const;
    void dispatch(const std::string& name);

  private:
    struct Named {
        std::string name;
        Listener fn;
    };
    ListenerList<Listener> system_;
    ListenerList<Named> custom_;
};

}  // namespace platform
