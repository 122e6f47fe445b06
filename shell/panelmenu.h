#pragma once
// Menu pages from their page files: each file lays out the menu controls on the
// panel, section by section, runs the page's start action where it says so and
// names the page-leave code; the panel's picture is loaded when its name changes.
// Each section kind's lines are listed in assets/Menu/README.md.
#include <cstdint>
#include <string>

#include "platform/errors.h"

namespace shell {

// A page file names a control that is not there, or one of another kind.
class EMenuPageError : public platform::Error {
 public:
  using platform::Error::Error;
};

// The panel menu's variables at their program-start values.
struct TPanelMenuVars {
  // False while a page is being built (and after a build that failed).
  bool MenuBuilt = true;
  // The page-leave code of the page built last, 0 when it declares none.
  std::uint8_t PageEndCode = 0;
  // The picture the panel holds now, by its name under "Menu\".
  std::string MenuImageName;
  // Control hints are mirrored into Label2.
  bool ShowHintLabel = false;
};

extern TPanelMenuVars PanelMenuVars;

inline bool& MenuBuilt = PanelMenuVars.MenuBuilt;
inline std::uint8_t& PageEndCode = PanelMenuVars.PageEndCode;
inline std::string& MenuImageName = PanelMenuVars.MenuImageName;
inline bool& ShowHintLabel = PanelMenuVars.ShowHintLabel;

// Builds page `page` on the panel from "Menu\<page>-L<Language>.txt", or
// "Menu\<page>.txt" when there is no language variant. Neither shows nor hides
// the panel. Errors of the file rise to the caller with what came before applied.
void BuildMenuPage(std::uint8_t page);

// Each "~" ends a line: "A~B~" gives "A" CR LF "B"; text after the last "~" is
// dropped; a text without "~" stays as it is.
std::string ExpandHintText(const std::string& text);

// The page file that BuildMenuPage reads for `page` in the current language.
std::string PageFileName(std::uint8_t page);

void ResetPanelMenuState();

}  // namespace shell
