#pragma once
#include <memory>
#include <string>

#include "platform/services/ad_service.hpp"

namespace platform {

// Adverts turned off: every load and show fails with a "failed" event, so nothing is ever
// loaded, shown or offered.
class NoAds : public AdService {
  public:
    void start(const AdStartOptions& options) override;
    void load(const std::string& type) override;
    bool isLoaded(const std::string&) const override { return false; }
    void show(const std::string& type) override;
    bool showsAdverts() const override { return false; }

  private:
    std::shared_ptr<AdListener> listener_ = std::make_shared<AdListener>();
};

}  // namespace platform
