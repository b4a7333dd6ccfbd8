#pragma once
#include <map>
#include <string>

#include "platform/time/timers.hpp"

namespace game {

// An enemy's running behaviour timers under named keys, so that pause, resume, freeze, the hook's
// pull and the clean-up on leaving the screen reach every one of them. Storing a second timer
// under a key replaces the handle: the earlier timer is not cancelled, it only drops out of the
// table and so out of reach of the walks below.
class TimersTable {
  public:
    using Map = std::map<std::string, platform::TimerHandle, std::less<>>;

    platform::TimerHandle& operator[](const std::string& key) { return map_[key]; }
    void put(const std::string& key, platform::TimerHandle h) { map_[key] = h; }
    const platform::TimerHandle& at(const std::string& key) const { return map_.at(key); }
    Map::const_iterator find(std::string_view key) const { return map_.find(key); }
    std::size_t count(std::string_view key) const { return map_.count(key); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    bool empty() const { return map_.empty(); }
    std::size_t size() const { return map_.size(); }

    // Every timer of the table; a fired or cancelled one is left as it is.
    void pauseAll() const;
    void resumeAll() const;
    // Cancels every timer and forgets the keys.
    void cancelAll();

  private:
    Map map_;
};

}  // namespace game
