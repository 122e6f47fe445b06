/*
 * Builds the menu's one set of controls and hands it out through MenuForm. The constructor puts
 * the controls on the panel in a fixed order and hides them, and the lookups by name and number
 * search those same objects.
 */
#include "shell/menucontrols.h"

#include <cctype>
#include <memory>

#include "platform/strings.h"

namespace shell {

namespace {

std::unique_ptr<TMenuControls>& Instance() {
  static std::unique_ptr<TMenuControls> instance;
  return instance;
}

}  // namespace

// The arrays point at this object's own members, so a copied object's arrays would still point
// into the first one.
TMenuControls::TMenuControls()
    : Buttons{&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8},
      Labels{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6},
      CheckRadioBoxes{&CheckRadioBox1, &CheckRadioBox2, &CheckRadioBox3, &CheckRadioBox4,
                      &CheckRadioBox5, &CheckRadioBox6, &CheckRadioBox7, &CheckRadioBox8},
      ListBoxes{&ListBox1, &ListBox2, &ListBox3} {
  components_.push_back(&MenuImage);
  components_.push_back(&Image1);
  for (auto* c : Labels) components_.push_back(c);
  for (auto* c : Buttons) components_.push_back(c);
  for (auto* c : CheckRadioBoxes) components_.push_back(c);
  components_.push_back(&Trackbar1);
  for (auto* c : ListBoxes) components_.push_back(c);
  components_.push_back(&RichEdit1);
  components_.push_back(&ScrollBar1);
  for (auto* c : components_) {
    MenuPanel.Add(*c);
    c->Visible = false;
  }
  // Must follow the loop above, which hides every control.
  MenuImage.Visible = true;
  MenuImage.SetAutoSize(true);
  ScrollBar1.Width = 16;
  RichEdit1.LinkScrollBar(&ScrollBar1);
  for (auto* label : Labels) label->SetAutoSize(true);
}

toolkit::TSkinControl* TMenuControls::FindComponent(const std::string& name) const {
  for (auto* c : components_) {
    if (platform::SameText(c->Name, name)) return c;
  }
  return nullptr;
}

toolkit::TSkinLabel* TMenuControls::LabelNumber(int n) const {
  // Numbers start at 1, so Label1 sits at index 0 and 7 gives null.
  if (n < 1 || n > static_cast<int>(Labels.size())) return nullptr;
  return Labels[static_cast<std::size_t>(n - 1)];
}

TMenuControls& MenuForm() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<TMenuControls>();
  return *instance;
}

// References and pointers taken from MenuForm before this dangle afterwards, and
// InstallMenuHandlers has to run again for the new controls.
void ResetMenuControls() { Instance() = std::make_unique<TMenuControls>(); }

}  // namespace shell
