#pragma once
// The loading picture shown while the main window is built.
namespace shell {

// Creates and paints it; an error is shown and the window keeps its designed size.
void ShowLoadingPicture();
void FreeLoadingPicture();

}  // namespace shell
