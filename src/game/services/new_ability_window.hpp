#pragma once
#include <string>

namespace game {

// Announces a newly gained ability (an `AbilityCatalog` key such as "scan") in its window, the
// world paused meanwhile.
void newAbilityWindow(const std::string& ability);

}  // namespace game
