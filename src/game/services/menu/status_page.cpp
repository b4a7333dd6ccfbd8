/*
 * Builds the Status page of the in-game menu and fills it for either the hero or the robot. A
 * constant table pairs each text line with its place and with one reader function per view;
 * buildStatusPage creates the objects once, and refreshStatusTexts then rewrites them whenever the
 * character changes. The menu's StatusView keeps weak references to the texts in table order, so
 * the two are matched by index. The chosen character is held in w.ctx.menu rather than in the
 * view, which is cleared on each build. Values come partly from live objects of the visit and
 * partly from the saved record, depending on the line.
 */
#include "game/services/menu/status_page.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "game/combat/xp_bar.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kPanelWidth = 110, kTextInset = 8;
// The panels' centres from the content centre, and their heights.
struct PanelPlace {
    double dx, dy, height;
};
// Indexed by the StatusPanel value, so the rows must keep the order of that enum: character,
// statistics, weapon, armour.
constexpr std::array<PanelPlace, 4> kPanels = {{
    {-71, -52, 75},  // character: name, level, health, stamina
    {-71, 38, 95},   // statistics and the experience bar
    {47, -48, 85},   // weapon, with the purse at its top
    {47, 42, 85},    // armour
}};
constexpr double kSelectorDx = -150, kSelectorSize = 40, kPortraitSize = 36;
constexpr double kCoinIconDx = 6, kCoinIconSize = 12;
// kBarDy counts from the top of the statistics panel: 78 puts the bar below the last line at 68
// and inside the panel's height of 95.
constexpr double kBarDy = 78, kBarWidth = 78, kBarHeight = 2;
constexpr platform::Color kPaleRed{0.9f, 0.6f, 0.6f, 1}, kWhite{1, 1, 1, 1};
constexpr float kOtherCharacterTint = 0.5f;

const PanelPlace& panelOf(StatusPanel p) {
    return kPanels[static_cast<std::size_t>(p)];
}
// The panel's left edge plus the inset. For the character panel that is -71 - 55 + 8, or 118 left
// of the content centre; for the weapon panel 47 - 55 + 8 = 0, the centre itself.
double textColumn(const World& w, StatusPanel p) {
    return w.centerX + panelOf(p).dx - kPanelWidth / 2 + kTextInset;
}
// Line offsets count down from here. The character panel's top is -52 - 37.5 = -89.5 from the
// centre, so its Name line at 12 stands at -77.5.
double panelTop(const World& w, StatusPanel p) {
    return w.centerY + panelOf(p).dy - panelOf(p).height / 2;
}

// A value of the record by its path ("hero", "sword", "level"), or nothing.
const nlohmann::json* field(const World& w, std::initializer_list<const char*> path) {
    // The walk returns a pointer into the record itself, not a copy, so it is to be read at once
    // and not kept across a change of the record. A step through something that is no object, such
    // as a number under "hero", ends in nullptr.
    const nlohmann::json* at = &w.gameData.toJson();
    for (const char* key : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}
// A number of the record as the page prints it; 0 when it is missing or no number.
std::string recordNumber(const World& w, std::initializer_list<const char*> path) {
    const nlohmann::json* v = field(w, path);
    // Only JSON numbers count: a level stored as the text "12" prints as 0.
    return numberText(v && v->is_number() ? v->get<double>() : 0);
}
// A character's name: the record's when it holds a text there, else the one he was born with.
std::string recordName(const World& w, const char* who, const char* fallback) {
    const nlohmann::json* v = field(w, {who, "name"});
    // An empty text in the record is still a text and is returned as it is; the fallback serves a
    // missing name or one of another type.
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

std::string n(double v) {
    return numberText(v);
}
// Prefers the live robot of the visit and falls back to the record when he is gone, whereas the
// robot's other numbers are read from the record alone.
int robotPower(const World& w) {
    if (auto robot = w.party.robot.lock()) return robot->power;
    return w.gameData.integer("robot", "power");
}

// The hero's own lines, read from him as the visit holds him (blank while he is gone).
using HeroLine = std::string (*)(const World&, const Hero&);
template <HeroLine line>
std::string fromHero(const World& w) {
    // Locking keeps the hero alive for the whole call. The empty string for a missing hero is not
    // the same as a hidden line: the text object stays visible and shows blank. Taking the reader
    // as a template argument yields a plain function of World, the type StatusLine stores.
    auto hero = w.party.hero.lock();
    return hero ? line(w, *hero) : std::string();
}
std::string heroLevel(const World&, const Hero& h) {
    return "Lv " + n(h.level);
}
std::string heroHealth(const World&, const Hero& h) {
    return "Hp " + n(h.health) + "/" + n(h.maxHealth);
}
std::string heroStamina(const World&, const Hero& h) {
    return "St " + n(h.stamina) + "/" + n(h.maxStamina);
}
std::string heroStrength(const World&, const Hero& h) {
    return "Strength   " + n(h.str);
}
std::string heroPower(const World& w, const Hero& h) {
    // Two sources in one line: the hero's own power and the sword's share held by the party. With
    // 12 and 5 it reads "12 + 5"; the sum is not worked out.
    return "Power      " + n(h.power) + " + " + n(w.party.swordPower);
}
std::string heroDefense(const World&, const Hero& h) {
    return "Defense    " + n(h.def);
}
std::string heroGear(const World& w, const Hero& h) {
    return "Gear       " + n(h.gear) + " + " + n(w.party.armorDefense);
}
std::string heroExp(const World&, const Hero& h) {
    return "Exp        " + n(h.exp) + "/" + n(h.xpToNextLevel);
}

std::string heroName(const World& w) {
    return recordName(w, "hero", "Ziri");
}
std::string robotName(const World& w) {
    return recordName(w, "robot", "0ru1");
}
std::string robotHealth(const World& w) {
    return "Hp " + recordNumber(w, {"robot", "health"}) + "/" +
           recordNumber(w, {"robot", "maxHealth"});
}
std::string robotEnergy(const World& w) {
    // Fills the row where the hero shows his stamina, with the charge first and the armour's
    // defence added after the plus sign.
    return "Eg " + recordNumber(w, {"robot", "charge"}) + " + " +
           recordNumber(w, {"robot", "armor", "defense"});
}
std::string robotStrength(const World& w) {
    return "Strength   " + recordNumber(w, {"robot", "str"});
}
std::string robotPowerLine(const World& w) {
    return "Power      " + n(robotPower(w)) + " + " + recordNumber(w, {"robot", "sword", "power"});
}
std::string coins(const World& w) {
    return recordNumber(w, {"hero", "coin"});
}
std::string sword(const World&) {
    return "Light Sword";
}
std::string laserEye(const World&) {
    return "Laser Eye";
}
std::string heroSwordLevel(const World& w) {
    return "Level  " + recordNumber(w, {"hero", "sword", "level"});
}
std::string robotSwordLevel(const World& w) {
    return "Level  " + recordNumber(w, {"robot", "sword", "level"});
}
std::string heroSwordPower(const World& w) {
    // The hero's equipment values come from the party, the robot's counterpart below from the
    // record, so a change to one source does not show in the other's view.
    return "Power  " + n(w.party.swordPower);
}
std::string robotSwordPower(const World& w) {
    return "Power  " + recordNumber(w, {"robot", "sword", "power"});
}
std::string backpack(const World&) {
    return "Backpack";
}
std::string titanium(const World&) {
    return "Titanium";
}
std::string heroArmourLevel(const World& w) {
    return "Level  " + recordNumber(w, {"hero", "armor", "level"});
}
std::string robotArmourLevel(const World& w) {
    return "Level  " + recordNumber(w, {"robot", "armor", "level"});
}
std::string heroArmourPower(const World& w) {
    return "Gear   " + n(w.party.armorDefense);
}
std::string robotArmourPower(const World& w) {
    return "Energy " + recordNumber(w, {"robot", "armor", "defense"});
}

using P = StatusPanel;
// The lines, panel by panel: name, offset from the text column and the panel's top, size, pale
// red or not, and what each view reads. The statistics' labels are padded to 11 characters and
// the equipment's to 7, so that the values line up in the game's monospace font. The robot has
// no level of his own here: the hero's stands for both. The hero's defence, gear and experience
// have no robot counterpart and hide in his view.
constexpr std::array<StatusLine, 16> kLines = {{
    {.name = "Name",
     .panel = P::character,
     .dy = 12,
     .size = 11,
     .tinted = true,
     .hero = heroName,
     .robot = robotName},
    {.name = "Level",
     .panel = P::character,
     .dy = 28,
     .size = 11,
     .hero = fromHero<heroLevel>,
     .robot = fromHero<heroLevel>},
    {.name = "Health",
     .panel = P::character,
     .dy = 44,
     .size = 11,
     .hero = fromHero<heroHealth>,
     .robot = robotHealth},
    {.name = "Stamina",
     .panel = P::character,
     .dy = 60,
     .size = 11,
     .hero = fromHero<heroStamina>,
     .robot = robotEnergy},
    {.name = "Strength",
     .panel = P::statistics,
     .dy = 12,
     .size = 7,
     .hero = fromHero<heroStrength>,
     .robot = robotStrength},
    {.name = "Power",
     .panel = P::statistics,
     .dy = 26,
     .size = 7,
     .hero = fromHero<heroPower>,
     .robot = robotPowerLine},
    {.name = "Defense", .panel = P::statistics, .dy = 40, .size = 7, .hero = fromHero<heroDefense>},
    {.name = "Gear", .panel = P::statistics, .dy = 54, .size = 7, .hero = fromHero<heroGear>},
    {.name = "Exp", .panel = P::statistics, .dy = 68, .size = 7, .hero = fromHero<heroExp>},
    {.name = "Coin",
     .panel = P::weapon,
     .dx = 16,
     .dy = 12,
     .size = 10,
     .hero = coins,
     .robot = coins},
    {.name = "Weapon",
     .panel = P::weapon,
     .dy = 32,
     .size = 11,
     .tinted = true,
     .hero = sword,
     .robot = laserEye},
    {.name = "WeaponLevel",
     .panel = P::weapon,
     .dy = 50,
     .size = 9,
     .hero = heroSwordLevel,
     .robot = robotSwordLevel},
    {.name = "WeaponPower",
     .panel = P::weapon,
     .dy = 66,
     .size = 9,
     .hero = heroSwordPower,
     .robot = robotSwordPower},
    {.name = "Armour",
     .panel = P::armour,
     .dy = 14,
     .size = 11,
     .tinted = true,
     .hero = backpack,
     .robot = titanium},
    {.name = "ArmourLevel",
     .panel = P::armour,
     .dy = 34,
     .size = 9,
     .hero = heroArmourLevel,
     .robot = robotArmourLevel},
    {.name = "ArmourPower",
     .panel = P::armour,
     .dy = 50,
     .size = 9,
     .hero = heroArmourPower,
     .robot = robotArmourPower},
}};

// A tint of 1 leaves the image's own colours, 0.5 darkens them by half. An image already gone is
// passed over.
void tint(const std::weak_ptr<platform::Image>& ref, float t) {
    if (auto image = ref.lock()) image->setFillColor(t, t, t);
}

// The index is the selector's position in buildStatusPage: 0 is the hero, anything else the robot.
// The page is not rebuilt, only its texts and tints are refreshed.
void chooseCharacter(World& w, int index) {
    w.ctx.menu.statusCharacter = index == 0 ? StatusCharacter::hero : StatusCharacter::robot;
    refreshStatusTexts(w);
}

}  // namespace

std::span<const StatusLine> statusLines() {
    return kLines;
}

std::string numberText(double value) {
    char buf[32];
    // The bound of 1e15 keeps the cast well inside the range of long long, and the finite test
    // keeps infinities and NaN away from it. 12.0 prints as "12", 12.5 as "12.5", and 1e15 itself
    // takes the other branch and prints as "1e+15".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(buf, sizeof buf, "%.14g", value);
    }
    return buf;
}

std::optional<std::string> statusText(const World& w, const StatusLine& line, StatusCharacter who) {
    auto text = who == StatusCharacter::hero ? line.hero : line.robot;
    // No reader means the line is hidden in this view, which the caller must tell apart from a
    // reader that returned an empty text.
    if (!text) return std::nullopt;
    return text(w);
}

std::shared_ptr<XPBar> createMenuXPBar(World& w, platform::Group& parent, double x, double y,
                                       double width, double height) {
    auto bar = createXPBar(w, parent, x, y, width, height);
    bar->debugName = "menuXPBar";
    // Only the colour of the frame sets this bar apart from what createXPBar returns.
    if (auto frame = bar->frame.lock()) frame->setFillColor(0.2f, 0.1f, 0.1f);
    return bar;
}

void buildStatusPage(World& w, platform::Group& page) {
    InGameMenu* menu = menu::visitMenu(w);
    if (!menu) return;
    InGameMenu::StatusView& view = menu->status;
    // Drops the references of an earlier build. Without this the new texts would be appended after
    // the old ones, and refreshStatusTexts would match the table's rows with the wrong entries.
    view = {};
    for (const PanelPlace& p : kPanels) {
        addPanel(page, {.image = "Background/110by85.png",
                        .at = {w.centerX + p.dx, w.centerY + p.dy, kPanelWidth, p.height},
                        .takesTouches = false});
    }
    // The two selectors, each a frame with its portrait; a tap on either part chooses.
    const std::array<std::pair<StatusPanel, const char*>, 2> selectors = {{
        {StatusPanel::character, "Background/heroStatus2.png"},
        {StatusPanel::statistics, "Background/robotStatus.png"},
    }};
    // Each selector stands level with the panel it is paired with: the hero's at -52 and the
    // robot's at 38 from the content centre.
    for (std::size_t i = 0; i < selectors.size(); ++i) {
        const auto& [beside, portrait] = selectors[i];
        Cell cell = addCell(page, {.frame = "Background/40by40.png",
                                   .at = {w.centerX + kSelectorDx, w.centerY + panelOf(beside).dy,
                                          kSelectorSize, kSelectorSize},
                                   .icon = portrait,
                                   .iconSize = kPortraitSize});
        const bool hero = i == 0;
        if (auto frame = cell.frame.lock())
            frame->debugName = hero ? "menuStatusHero" : "menuStatusRobot";
        if (auto icon = cell.icon.lock()) {
            icon->debugName = hero ? "menuStatusHeroPortrait" : "menuStatusRobotPortrait";
        }
        (hero ? view.heroFrame : view.robotFrame) = cell.frame;
        (hero ? view.heroPortrait : view.robotPortrait) = cell.icon;
        // The loop index becomes the argument of chooseCharacter, so the order of the selectors
        // array must stay hero first, robot second.
        onCellTap(w, cell, WindowId::menu, chooseCharacter, static_cast<int>(i));
    }
    auto coin =
        platform::newImageRect(page, "Background/mapItems/coin.png", kCoinIconSize, kCoinIconSize);
    // The icon is 12 wide and centred 6 into the column, so it spans 0 to 12; the Coin line starts
    // at 16, and both stand 12 below the panel's top.
    coin->x = textColumn(w, StatusPanel::weapon) + kCoinIconDx;
    coin->y = panelTop(w, StatusPanel::weapon) + 12;
    coin->debugName = "menuStatusCoinIcon";
    // A text is created for each row, including those hidden in one view, so that view.lines keeps
    // the same indices as kLines. The single space is a placeholder until the refresh at the end.
    for (const StatusLine& line : kLines) {
        auto text = addText(page, {.text = " ",
                                   .x = textColumn(w, line.panel) + line.dx,
                                   .y = panelTop(w, line.panel) + line.dy,
                                   .size = line.size,
                                   .color = line.tinted ? kPaleRed : kWhite,
                                   .align = platform::TextAlign::Left});
        // With the anchor at the left edge, x is where the text begins, so values of different
        // length still start at the column.
        text->anchorX = 0;
        text->debugName = "menuStatus" + std::string(line.name);
        view.lines.push_back(text);
    }
    // It shows the hero's experience in the robot's view too.
    w.hud.menuXPBar =
        createMenuXPBar(w, page, textColumn(w, StatusPanel::statistics) + kBarWidth / 2,
                        panelTop(w, StatusPanel::statistics) + kBarDy, kBarWidth, kBarHeight);
    // Has to run last: it needs the texts, the selector images and the bar in place to fill, tint
    // and update them.
    refreshStatusTexts(w);
}

void refreshStatusTexts(World& w) {
    InGameMenu* menu = menu::visitMenu(w);
    if (!menu) return;
    const InGameMenu::StatusView& view = menu->status;
    const StatusCharacter who = w.ctx.menu.statusCharacter;
    // Bounded by both lengths, so a view that has not been built yet simply has no lines to fill.
    for (std::size_t i = 0; i < kLines.size() && i < view.lines.size(); ++i) {
        auto text = view.lines[i].lock();
        if (!text) continue;
        const auto shown = statusText(w, kLines[i], who);
        // Visibility is set both ways, as a line hidden in the robot's view must come back in the
        // hero's. A hidden line keeps its old text, and an empty one is written as a single space.
        text->isVisible = shown.has_value();
        if (shown) text->setText(shown->empty() ? " " : *shown);
    }
    const bool hero = who == StatusCharacter::hero;
    tint(view.heroFrame, hero ? 1 : kOtherCharacterTint);
    tint(view.heroPortrait, hero ? 1 : kOtherCharacterTint);
    tint(view.robotFrame, hero ? kOtherCharacterTint : 1);
    tint(view.robotPortrait, hero ? kOtherCharacterTint : 1);
    // In the robot's view the bar is left at its last state and catches up with the hero's
    // experience on the next refresh in his own view.
    if (!hero) return;
    if (auto bar = w.hud.menuXPBar.lock()) {
        bar->update(w);
        if (auto h = w.hero()) platform::log("xp bar update menu ", numberText(h->exp));
    }
}

}  // namespace game
