#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/shell/game_context.hpp"
#include "platform/display/group.hpp"

namespace game {

struct World;
struct XPBar;

// The four framed panels of the Status page.
enum class StatusPanel : std::uint8_t { character, statistics, weapon, armour };

// One line of the Status page: where it stands (its panel, and its offset from the panel's text
// column and top edge), its size, whether it is tinted pale red, and what it reads in each view
// (nullptr: hidden in that view).
struct StatusLine {
    std::string_view name;  // its debug name is "menuStatus" + name
    StatusPanel panel;
    double dx = 0, dy = 0;
    double size = 7;
    bool tinted = false;
    std::string (*hero)(const World&) = nullptr;
    std::string (*robot)(const World&) = nullptr;
};
std::span<const StatusLine> statusLines();

// What the line reads for `who`, or nothing when it is hidden in that view.
std::optional<std::string> statusText(const World& w, const StatusLine& line, StatusCharacter who);

// The page: the four panels, the two character selectors, every line for the remembered
// character and the experience bar (`menuXPBar`).
void buildStatusPage(World& w, platform::Group& page);

// Fills every line for the remembered character, shows or hides the hero's own lines, and tints
// the selector of the character not shown grey. In the hero's view the experience bar is updated.
void refreshStatusTexts(World& w);

// The menu's experience bar: the HUD's bar on a dark red ground, filled from the hero at once.
std::shared_ptr<XPBar> createMenuXPBar(World& w, platform::Group& parent, double x, double y,
                                       double width, double height);

// A number as the menu prints it: a whole one without decimals, another one as it is.
std::string numberText(double value);

}  // namespace game
