#pragma once
// The snapshot tool's wiring of the game core's seams: the real drawing, and
// no sound and no menu, which a snapshot does not have.
namespace snapshot {

void WireSnapshot();

}  // namespace snapshot
