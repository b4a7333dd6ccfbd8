/*
 * Passes web addresses to the installed opener. openUrl finds it, UrlOpener::open checks the
 * address, and only then does the virtual launch run, so subclasses need not repeat the check.
 */
#include "platform/services/url_opener.hpp"

#include <SDL.h>

#include <cctype>

#include "platform/core/current.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
constinit Current<UrlOpener> g_opener{"no browser opener is installed"};

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool isWebAddress(const std::string& url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass; as negative chars they would count as
    // below a space.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

UrlOpener::~UrlOpener() {
    g_opener.uninstall(this);
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log("Refused to open \"", url, "\": only http and https addresses are opened");
        return false;
    }
    return launch(url);
}

bool SystemUrlOpener::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("Could not open ", url, " in the browser: ", SDL_GetError());
        return false;
    }
    return true;
}

bool openUrl(const std::string& url) {
    // A missing opener is an ordinary case here: it is logged and reported as false.
    UrlOpener* opener = g_opener.find();
    if (!opener) {
        log("No browser to open ", url);
        return false;
    }
    return opener->open(url);
}

UrlOpener* setUrlOpener(UrlOpener* opener) {
    return g_opener.set(opener);
}

}  // namespace platform
