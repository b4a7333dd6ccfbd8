/*
 * Passes a pause, resume or cancel to each stored handle; pausing keeps the entries, so resumeAll
 * finds them again.
 */
#include "game/records/timers_table.hpp"

#include "platform/core/engine.hpp"

namespace game {

void TimersTable::pauseAll() const {
    for (const auto& [key, handle] : map_) platform::timers().pause(handle);
}

void TimersTable::resumeAll() const {
    for (const auto& [key, handle] : map_) platform::timers().resume(handle);
}

void TimersTable::cancelAll() {
    for (const auto& [key, handle] : map_) platform::timers().cancel(handle);
    // Cleared after the walk, because clearing inside it would invalidate the loop's iterator.
    map_.clear();
}

}  // namespace game
