// The menu page files (Menu\<page>.txt): sections that lay out the named menu
// controls, load the panel's picture, and name start and leave codes. The page
// is built from the input and the shown panel painted, so what a page file
// sets (sizes, fonts, positions, counts) must also draw safely.
#include "datafiles/globals.h"
#include "platform/bitmap32.h"
#include "platform/jpeg.h"
#include "shell/menucontrols.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::TBitmap32 scene(800, 600);
  static bool written = false;
  fuzzing::EnterScratchFolder();
  if (!written) {
    const platform::TBitmap32 panel(40, 30, platform::Color32(40, 40, 90));
    fuzzing::WriteCoded("Menu\\Panel.K5G", platform::EncodeJpeg(panel, 80));
    fuzzing::WriteCoded("Menu\\Dialog.K5G", platform::EncodeJpeg(panel, 80));
    written = true;
  }
  datafiles::Language = 0;
  fuzzing::WriteCoded("Menu\\1.txt", fuzzing::AsText(data, size));
  shell::ResetMenuControls();
  shell::ResetPanelMenuState();
  shell::ResetMenuState();
  shell::CurrentPage = 1;
  fuzzing::Refused([] { shell::BuildMenuPage(1); });
  auto& form = shell::MenuForm();
  form.MenuPanel.Visible = true;
  form.MenuPanel.Paint(scene, 1000);
  return 0;
}
