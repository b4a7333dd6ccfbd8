/*
 * Fixed tables tie the names the game plays sounds by to asset files, and small accessors hand
 * them out as read-only views. A caller walks the effects or the music and passes an entry to
 * soundFilePath for its path. The random-volume list is separate and refers to effects by name
 * alone, so a renamed effect has to be renamed there too. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "game/shell/sound_names.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// to_array deduces the length, so an entry can be added without touching a count. Where no file is
// given the name is also the file name, and renaming such an entry changes the path it loads.
// Names and files can cross: "eruption" plays eruption3.mp3 while "ridge" plays eruption.mp3, and
// "attack" shares swoosh.mp3 with the "swoosh" entry.
constexpr std::array kEffects = std::to_array<SoundFile>({
    {.name = "attack", .file = "Audio/swoosh.mp3"},
    {.name = "meat"},
    {.name = "grass"},
    {.name = "loot"},
    {.name = "phaser"},
    {.name = "dodge"},
    {.name = "metal"},
    {.name = "deflect", .file = "Audio/deflect2.mp3"},
    {.name = "walkStep", .file = "Audio/walking.mp3"},
    {.name = "runStep", .file = "Audio/running.mp3"},
    {.name = "scanFound"},
    {.name = "scan"},
    {.name = "wood"},
    {.name = "bone"},
    {.name = "rock"},
    {.name = "heroHit"},
    {.name = "mud"},
    {.name = "fireBall"},
    {.name = "chain"},
    {.name = "heal"},
    {.name = "explode2"},
    {.name = "explode"},
    {.name = "blast"},
    {.name = "eruption", .file = "Audio/eruption3.mp3"},
    {.name = "ridge", .file = "Audio/eruption.mp3"},
    {.name = "arrow"},
    {.name = "shotGun"},
    {.name = "trash"},
    {.name = "garbage"},
    {.name = "deer"},
    {.name = "ghoul"},
    {.name = "mouse"},
    {.name = "fox"},
    {.name = "ballBeam"},
    {.name = "wind"},
    {.name = "windFast"},
    {.name = "crash"},
    {.name = "smallBomb"},
    {.name = "wasp"},
    {.name = "spit"},
    {.name = "smash"},
    {.name = "dig"},
    {.name = "soilBurst"},
    {.name = "tarnishedJump"},
    {.name = "tarnishedBeam"},
    {.name = "growl"},
    {.name = "swoosh"},
    {.name = "flameThrow"},
    {.name = "kunai"},
    {.name = "electro"},
    {.name = "punch"},
    {.name = "throwRock"},
    {.name = "shock"},
    {.name = "minionBeam"},
    {.name = "teleOut"},
    {.name = "dirtPull"},
    {.name = "beamDown"},
    {.name = "slam"},
    {.name = "gunShot"},
    {.name = "pewpew"},
    {.name = "slash"},
    {.name = "slash2"},
    {.name = "freeze"},
    {.name = "freezeBeam"},
    {.name = "scorpion"},
    {.name = "breaking"},
    {.name = "clear"},
    {.name = "summon"},
    {.name = "katana"},
    {.name = "bloodShadow1"},
    {.name = "bloodShadow2"},
    {.name = "bloodDrop"},
    {.name = "bloodAttack"},
    {.name = "dash"},
    {.name = "fly"},
    {.name = "tesla"},
    {.name = "thunder"},
    {.name = "electricBomb"},
    {.name = "lightningBomb"},
    {.name = "beam"},
    {.name = "fireworks"},
    {.name = "cannon"},
    {.name = "shield"},
    {.name = "spin"},
    {.name = "drop"},
    {.name = "buff"},
    {.name = "frozen"},
    {.name = "blastoid"},
    {.name = "cashier"},
    {.name = "anvil"},
    {.name = "error"},
    {.name = "button"},
    {.name = "crafting"},
    {.name = "crafted"},
    {.name = "sold"},
    {.name = "openMenu"},
    {.name = "bleep"},
    {.name = "beep"},
    {.name = "menu"},
    {.name = "gameStart"},
    {.name = "sleep"},
});

constexpr std::array kMusic = std::to_array<SoundFile>({
    {.name = "campFire", .file = "Audio/campFire.mp3"},
    {.name = "bossFight", .file = "Audio/epic-action-chase.mp3"},
    {.name = "evilStory", .file = "Audio/dark-water.mp3"},
    {.name = "finalBossFight", .file = "Audio/horseman.mp3"},
    {.name = "death", .file = "Audio/disappointed.mp3"},
    {.name = "mystery", .file = "Audio/mystery.mp3"},
    {.name = "lurking", .file = "Audio/lurking-fear.mp3"},
    {.name = "earth", .file = "Audio/beautiful-earth.mp3"},
});

// The length is written out here: shortening the list without lowering the 8 leaves an empty name
// at the end, which an empty query would then match.
constexpr std::array<std::string_view, 8> kRandomVolume = {
    "attack", "loot", "meat", "beep", "metal", "bone", "garbage", "grass",
};

}  // namespace

// The view points at static storage, so it stays valid for the whole run and callers need no copy.
std::span<const SoundFile> soundEffects() {
    return kEffects;
}
std::span<const SoundFile> musicStreams() {
    return kMusic;
}
std::span<const std::string_view> randomVolumeGroup() {
    return kRandomVolume;
}

// Compares whole names, case included: "beep" is found, "bleep" is not, and an unknown name simply
// gives false.
bool inRandomVolumeGroup(std::string_view name) {
    return std::find(kRandomVolume.begin(), kRandomVolume.end(), name) != kRandomVolume.end();
}

// An explicit file wins and is returned unchanged, folder included; "meat" has none and becomes
// "Audio/meat.mp3".
std::string soundFilePath(const SoundFile& entry) {
    if (!entry.file.empty()) return std::string(entry.file);
    return "Audio/" + std::string(entry.name) + ".mp3";
}

}  // namespace game
