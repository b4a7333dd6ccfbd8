#pragma once
#include <string>

namespace platform {

// The platform's name in lower case: "linux", "windows", "mac os x", "android" ...
// A headless run or a test may pretend to be another platform with setPlatformName ("" undoes).
std::string platformName();
void setPlatformName(const std::string& name);

// Phone system-UI settings. The desktop has none of them: each call does nothing, quietly.
void hideStatusBar();
void setImmersiveMode(const std::string& mode);  // "immersiveSticky"
void activateMultitouch();

}  // namespace platform
