/*
 * Gives every boss move a small id and a way back to its text. A fight's turn table stores ids,
 * its move table pairs ids with functions, and moveName turns an id into a string. The enum, the
 * count and the name table have to change together, because the count is taken from the last
 * enumerator and sizes the table. Everything here is a compile-time constant, so using it needs no
 * set-up and no order of calls.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// Every move a boss's turn can start, by the game's own names. The turn tables name moves by
// these ids and each boss's file registers the moves it builds under them, so a misspelt move
// is a compile error rather than a boss that silently never attacks.
enum class MoveId : std::uint8_t {
    // Shared by several bosses
    bossMultiShot,
    // Values follow position, from 0 for the first enumerator. One inserted here would move
    // bossHugeThrowToad from 53 to 54, so code should use the names and not the numbers.
    bossLaunchMissile,
    bossPowerUp,
    bossHeal,
    // Shared moves take their differences from the turn's args instead of from separate ids: the
    // huge asks for six eruptions at once in one turn and six in sequence in another, both under
    // this id.
    bossEruptions,
    bossBurstRings,
    // One letter apart from the id above, and both are valid, so the compiler cannot catch a
    // mix-up. The medium uses this one at its third turn in phase 1 and the plural in phase 2.
    bossBurstRing,
    bossBurstLine,
    // Heart hoarder
    bossHeartOpeningSlam,
    bossHeartDoubleSlash,
    bossHeartSliceVolley,
    bossHeartSummonMinions,
    bossHeartVanishStory,
    // Ids do not always carry their group's prefix, as here and with bossBeam further down, so
    // search for the id itself to find which fights use it.
    bossSlamBurn,
    bossSlideAttack,
    // Panda
    bossPandaShield,
    bossPandaFireworks,
    bossPandaMagicSpray,
    bossPandaBombRain,
    bossPandaPunchOrFireworks,
    // Dark hunter
    bossDarkHunterBeamOrArrowBomb,
    bossDarkHunterDoubleMissile,
    bossDarkHunterArrowVolley,
    bossDarkHunterArrowBombs,
    bossDarkHunterSummonTank,
    // Tarnished
    bossTarnishedJumpMissiles,
    bossTarnishedJumpSlam,
    bossTarnishedSpitOrMissile,
    bossTarnishedBeamWave,
    // Blood king
    bossBloodKingBuffTeleport,
    bossBloodKingDashSlash,
    bossBloodKingTeleportStrike,
    bossBloodKingShadowSlash,
    bossBloodKingGeysers,
    // Emperor
    bossEmperorBeamUp,
    bossEmperorDashStrike,
    // Scavenger
    bossScavengerBuffDash,
    bossScavengerLaserBurst,
    bossScavengerGrenadeThrow,
    bossScavengerDashBomb,
    // Ancient
    bossAncientSpinDash,
    bossAncientFlameOrRocks,
    bossAncientBeamDownWave,
    bossAncientRockHands,
    // Caged
    bossCagedSummonSpiders,
    bossCagedElectricCage,
    bossCagedSlashOrShock,
    bossCagedCageHeal,
    // Warlock
    bossBoneChase,
    bossWarlockBoneBullets,
    // Guardian
    bossGuardianTeleportBarrage,
    bossBeam,
    bossBeamDown,
    // Huge
    bossHugeThrowToad,
    // One id covers both outcomes; the move decides between punch and bursts while it runs, so the
    // turn table cannot ask for just one of them.
    bossHugePunchOrBurstLine,
    bossHugeRockThrow,
    // Wizard
    bossWizardMagicRings,
    bossWizardJumpDust,
    bossWizardDustOrBalls,
    // Ball boss
    bossBallBossChainStrike,
    // This has to stay the last enumerator, since kMoveCount is worked out from it. Add new moves
    // above it, or change kMoveCount too.
    bossBallBossThrowBall,
};

// Enumerators start at 0 and have no gaps, so the last value plus one is the number of moves: 60 +
// 1 = 61. An explicit value given to one of them would break this. The one-byte type has room for
// 256.
inline constexpr std::size_t kMoveCount =
    static_cast<std::size_t>(MoveId::bossBallBossThrowBall) + 1;

// One row for each enumerator, in the same order, with the text spelt exactly like the id.
// Renaming a move means changing both halves of its row, as the compiler checks the id but not the
// string. Being inline, it is a single object shared by all files that include the header.
inline constexpr NameTable<MoveId, kMoveCount> kMoveNames = {{
    {MoveId::bossMultiShot, "bossMultiShot"},
    {MoveId::bossLaunchMissile, "bossLaunchMissile"},
    {MoveId::bossPowerUp, "bossPowerUp"},
    {MoveId::bossHeal, "bossHeal"},
    {MoveId::bossEruptions, "bossEruptions"},
    {MoveId::bossBurstRings, "bossBurstRings"},
    {MoveId::bossBurstRing, "bossBurstRing"},
    {MoveId::bossBurstLine, "bossBurstLine"},
    {MoveId::bossHeartOpeningSlam, "bossHeartOpeningSlam"},
    {MoveId::bossHeartDoubleSlash, "bossHeartDoubleSlash"},
    {MoveId::bossHeartSliceVolley, "bossHeartSliceVolley"},
    {MoveId::bossHeartSummonMinions, "bossHeartSummonMinions"},
    {MoveId::bossHeartVanishStory, "bossHeartVanishStory"},
    {MoveId::bossSlamBurn, "bossSlamBurn"},
    {MoveId::bossSlideAttack, "bossSlideAttack"},
    {MoveId::bossPandaShield, "bossPandaShield"},
    {MoveId::bossPandaFireworks, "bossPandaFireworks"},
    {MoveId::bossPandaMagicSpray, "bossPandaMagicSpray"},
    {MoveId::bossPandaBombRain, "bossPandaBombRain"},
    {MoveId::bossPandaPunchOrFireworks, "bossPandaPunchOrFireworks"},
    {MoveId::bossDarkHunterBeamOrArrowBomb, "bossDarkHunterBeamOrArrowBomb"},
    {MoveId::bossDarkHunterDoubleMissile, "bossDarkHunterDoubleMissile"},
    {MoveId::bossDarkHunterArrowVolley, "bossDarkHunterArrowVolley"},
    {MoveId::bossDarkHunterArrowBombs, "bossDarkHunterArrowBombs"},
    {MoveId::bossDarkHunterSummonTank, "bossDarkHunterSummonTank"},
    {MoveId::bossTarnishedJumpMissiles, "bossTarnishedJumpMissiles"},
    {MoveId::bossTarnishedJumpSlam, "bossTarnishedJumpSlam"},
    {MoveId::bossTarnishedSpitOrMissile, "bossTarnishedSpitOrMissile"},
    {MoveId::bossTarnishedBeamWave, "bossTarnishedBeamWave"},
    {MoveId::bossBloodKingBuffTeleport, "bossBloodKingBuffTeleport"},
    {MoveId::bossBloodKingDashSlash, "bossBloodKingDashSlash"},
    {MoveId::bossBloodKingTeleportStrike, "bossBloodKingTeleportStrike"},
    {MoveId::bossBloodKingShadowSlash, "bossBloodKingShadowSlash"},
    {MoveId::bossBloodKingGeysers, "bossBloodKingGeysers"},
    {MoveId::bossEmperorBeamUp, "bossEmperorBeamUp"},
    {MoveId::bossEmperorDashStrike, "bossEmperorDashStrike"},
    {MoveId::bossScavengerBuffDash, "bossScavengerBuffDash"},
    {MoveId::bossScavengerLaserBurst, "bossScavengerLaserBurst"},
    {MoveId::bossScavengerGrenadeThrow, "bossScavengerGrenadeThrow"},
    {MoveId::bossScavengerDashBomb, "bossScavengerDashBomb"},
    {MoveId::bossAncientSpinDash, "bossAncientSpinDash"},
    {MoveId::bossAncientFlameOrRocks, "bossAncientFlameOrRocks"},
    {MoveId::bossAncientBeamDownWave, "bossAncientBeamDownWave"},
    {MoveId::bossAncientRockHands, "bossAncientRockHands"},
    {MoveId::bossCagedSummonSpiders, "bossCagedSummonSpiders"},
    {MoveId::bossCagedElectricCage, "bossCagedElectricCage"},
    {MoveId::bossCagedSlashOrShock, "bossCagedSlashOrShock"},
    {MoveId::bossCagedCageHeal, "bossCagedCageHeal"},
    {MoveId::bossBoneChase, "bossBoneChase"},
    {MoveId::bossWarlockBoneBullets, "bossWarlockBoneBullets"},
    {MoveId::bossGuardianTeleportBarrage, "bossGuardianTeleportBarrage"},
    {MoveId::bossBeam, "bossBeam"},
    {MoveId::bossBeamDown, "bossBeamDown"},
    {MoveId::bossHugeThrowToad, "bossHugeThrowToad"},
    {MoveId::bossHugePunchOrBurstLine, "bossHugePunchOrBurstLine"},
    {MoveId::bossHugeRockThrow, "bossHugeRockThrow"},
    {MoveId::bossWizardMagicRings, "bossWizardMagicRings"},
    {MoveId::bossWizardJumpDust, "bossWizardJumpDust"},
    {MoveId::bossWizardDustOrBalls, "bossWizardDustOrBalls"},
    {MoveId::bossBallBossChainStrike, "bossBallBossChainStrike"},
    {MoveId::bossBallBossThrowBall, "bossBallBossThrowBall"},
}};

// The view points at string literals, which last as long as the program, so callers may keep it
// without copying.
constexpr std::string_view moveName(MoveId id) {
    return nameIn(kMoveNames, id);
}

}  // namespace game
