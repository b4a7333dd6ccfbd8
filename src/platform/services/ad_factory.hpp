#pragma once
#include <memory>
#include <string>

#include "platform/services/ad_service.hpp"

namespace platform {

// "local" (the desktop's own cards) or "none" (adverts off). Any other name turns adverts off
// and is logged.
std::unique_ptr<AdService> makeAdService(const std::string& name);

}  // namespace platform
