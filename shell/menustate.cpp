#include "shell/menustate.h"

namespace shell {

bool MenuVisible = false;
int CurrentPage = 0;
bool NameEntryPage = false;
bool NameEditing = false;

void ResetMenuState() {
  MenuVisible = false;
  CurrentPage = 0;
  NameEntryPage = false;
  NameEditing = false;
}

}  // namespace shell
