#pragma once
#include <string>
#include <vector>

namespace platform {

// Only web addresses are opened: "http://" or "https://" (any case) followed by an address
// without spaces or control characters.
bool isWebAddress(const std::string& url);

// Opens web addresses in the system browser. Anything that is not a web address is refused and
// logged, so a setting can never make the game launch something else.
class UrlOpener {
  public:
    virtual ~UrlOpener();
    // True when the address was handed on.
    bool open(const std::string& url);

  protected:
    virtual bool launch(const std::string& url) = 0;
};

// The system browser, through SDL_OpenURL (never a shell command line).
class SystemUrlOpener : public UrlOpener {
  protected:
    bool launch(const std::string& url) override;
};

// Headless: keeps the addresses it was asked to open.
class RecordingUrlOpener : public UrlOpener {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string> opened_;
};

// Opens through the installed opener (false, logged, when none is installed).
bool openUrl(const std::string& url);
UrlOpener* setUrlOpener(UrlOpener* opener);

}  // namespace platform
