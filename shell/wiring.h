#pragma once
// The game's wiring: fills in every entry of game::GameSeams, shell::Calls and
// graphics::FrameDelta with the game's own routines, and binds the menu
// controls' handlers and the pages' actions. The one place to look for where
// a call through a seam lands.
namespace shell {

void InstallSubsystems();
// The part of it that wires the menu's own calls and the menu labels the game
// core writes (also for the menu's tests).
void WireMenu();

}  // namespace shell
