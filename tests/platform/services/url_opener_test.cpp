/*
 * Checks which addresses may be opened and what the platform reports about itself on a desktop.
 * The addresses go through a recording opener, so no browser starts, and the refusals are read
 * from the log.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/services/platform_info.hpp"
#include "platform/services/url_opener.hpp"
#include "support/log_capture.hpp"

using namespace platform;

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
    testing_support::LogCapture logs;
    RecordingUrlOpener opener;
    // The opener is a local, so the one before it is put back at the end; otherwise the global
    // pointer would outlive it.
    UrlOpener* before = setUrlOpener(&opener);
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme may be in any case but must be http or https with something after it, and a space
    // or line break refuses the address wherever it stands.
    const std::vector<Case> cases{
        {"https://example.org/gloamreach", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/Rate?id=1&x=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=game", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--evil", false},
        {"", false},
        {" https://example.org", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        logs.clear();
        EXPECT_EQ(isWebAddress(c.url), c.opens);
        EXPECT_EQ(openUrl(c.url), c.opens);
        EXPECT_EQ(logs.contains("Refused to open"), !c.opens);
        if (c.opens) expected.push_back(c.url);
    }
    // Accepted addresses arrive in order and unchanged, capitals included.
    EXPECT_EQ(opener.opened(), expected);
    // The system opener refuses the same way, before anything is launched.
    SystemUrlOpener system;
    EXPECT_FALSE(system.open("file:///etc/passwd"));
    setUrlOpener(before);
}

TEST(PlatformInfoTest, NameIsTheDesktopsOwnInLowerCaseUnlessATestPretends) {
    testing_support::LogCapture logs;
    std::string name = platformName();
    EXPECT_FALSE(name.empty());
    for (char c : name) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c)));
    EXPECT_NE(name, "android");
    setPlatformName("android");
    EXPECT_EQ(platformName(), "android");
    // An empty name ends the pretence and brings the desktop's own name back.
    setPlatformName("");
    EXPECT_EQ(platformName(), name);

    // The phone's system-UI settings do nothing here, and say nothing about it at every start.
    hideStatusBar();
    setImmersiveMode("immersiveSticky");
    activateMultitouch();
    EXPECT_TRUE(logs.lines().empty());
}
