#pragma once
// The options page: its start action shows the settings in force, a click in a
// list previews a set or plays a tune, the track bar sets the heard volume, and
// the apply takes every option over at once and reloads what depends on it, in
// a fixed order; the revert returns the music to the settings.
#include <cstdint>
#include <string>

namespace shell {

// Label3: game text 8 and the volume in percent, or game text 9 at volume 0.
std::string VolumeCaption(std::uint8_t volume);

void OptionsPageStart(std::uint8_t number);
// Action 1 applies the options, action 3 reverts the music preview.
void OptionsPageButton(std::uint8_t action);
void OptionsListBoxClick(std::uint8_t tag);
// The track bar moved to `volume` while the options page shows.
void OptionsVolumeMoved(int volume);

void ApplyOptions();
void RevertMusic();

}  // namespace shell
