#pragma once

namespace game {

struct World;

// The fires that spread through the Blood King's corner of his screen after his defeat, in four
// waves over six seconds, at the places of whatever screen is built (only his ever calls it). The
// fires are solid, nothing puts them out, and the save record keeps none of them: they last as
// long as the visit. A wave still to come once the visit has begun to be left places nothing,
// and none follows it, on this visit or the next.
void addFireEveryWhere(World& w);

}  // namespace game
