/*
 * Supplies the title's link addresses, starting from the defaults and letting the environment
 * replace each one separately.
 */
#include "game/shell/title_links.hpp"

#include <cstdlib>

#include "game/shell/config.hpp"

namespace game {
namespace {

std::string settingOr(const char* variable, std::string fallback) {
    // An empty variable counts as unset and keeps the fallback. The value is copied at once, since
    // later changes to the environment may invalidate the pointer.
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : std::move(fallback);
}

}  // namespace

TitleLinks defaultTitleLinks() {
    return {
        .storeUrl =
            "https://play.google.com/store/apps/details?id=" + std::string(buildInfo().packageId),
        .webSiteUrl = "https://gloamreach.example",
    };
}

TitleLinks titleLinks() {
    TitleLinks links = defaultTitleLinks();
    links.storeUrl = settingOr("GLOAMREACH_STORE_URL", std::move(links.storeUrl));
    links.webSiteUrl = settingOr("GLOAMREACH_WEBSITE_URL", std::move(links.webSiteUrl));
    return links;
}

}  // namespace game
