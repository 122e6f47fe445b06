#pragma once
// The scene's size: the game draws everything into one bitmap of this size,
// and the main window's client area, in a window or full screen, is as large.
namespace platform {

constexpr int SceneWidth = 800;
constexpr int SceneHeight = 600;

}  // namespace platform
