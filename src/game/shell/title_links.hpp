#pragma once
#include <string>

namespace game {

// Where the title's links lead: the game's page in the app store and the maker's web site.
// Settings: each has a default, and the environment variables GLOAMREACH_STORE_URL and
// GLOAMREACH_WEBSITE_URL replace it. Only web addresses are ever opened.
struct TitleLinks {
    std::string storeUrl;
    std::string webSiteUrl;
};

TitleLinks defaultTitleLinks();
TitleLinks titleLinks();

}  // namespace game
