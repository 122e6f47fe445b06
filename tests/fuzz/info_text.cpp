// The information text (Info\info<n>.txt): its lines, the version and the
// game texts' closing line make Label1's caption on the help and high-score
// pages. Any file reads or is refused with the game's own error, and the
// caption it gives paints.
#include "datafiles/globals.h"
#include "platform/bitmap32.h"
#include "platform/stringlist.h"
#include "shell/infotexts.h"
#include "shell/menucontrols.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::TBitmap32 scene(800, 600);
  fuzzing::EnterScratchFolder();
  datafiles::Language = 0;
  datafiles::LangTexts.Clear();
  for (int i = 0; i < 12; ++i) datafiles::LangTexts.Add("Line " + std::to_string(i));
  fuzzing::WriteCoded("Info\\info.txt", fuzzing::AsText(data, size));
  shell::ResetMenuControls();
  if (fuzzing::Refused([] { shell::FillInfoPage(); })) return 0;
  auto& label = shell::MenuForm().Label1;
  label.SetBounds(20, 20, 360, 200);
  label.Paint(scene, 100, 100);
  return 0;
}
