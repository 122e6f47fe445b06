#pragma once
// The main window's menu controls: the panel laid over the scene and the fixed
// set of skinned controls on it, created once with their names, in component
// order, each wired to its event handler by the menu's navigation.
#include <array>
#include <string>
#include <vector>

#include "toolkit/skin_lists.h"
#include "toolkit/skin_panel.h"
#include "toolkit/skin_printdialog.h"

namespace shell {

struct TMenuControls {
  TMenuControls();
  TMenuControls(const TMenuControls&) = delete;
  TMenuControls& operator=(const TMenuControls&) = delete;

  toolkit::TSkinPanel MenuPanel;
  toolkit::TSkinImage MenuImage{"MenuImage"};
  toolkit::TSkinImage Image1{"Image1"};
  toolkit::TSkinLabel Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"};
  toolkit::TSkinButton Button1{"Button1"}, Button2{"Button2"}, Button3{"Button3"}, Button4{"Button4"},
      Button5{"Button5"}, Button6{"Button6"}, Button7{"Button7"}, Button8{"Button8"};
  toolkit::TSkinCheckRadioBox CheckRadioBox1{"CheckRadioBox1"}, CheckRadioBox2{"CheckRadioBox2"},
      CheckRadioBox3{"CheckRadioBox3"}, CheckRadioBox4{"CheckRadioBox4"}, CheckRadioBox5{"CheckRadioBox5"},
      CheckRadioBox6{"CheckRadioBox6"}, CheckRadioBox7{"CheckRadioBox7"}, CheckRadioBox8{"CheckRadioBox8"};
  toolkit::TSkinTrackBar Trackbar1{"Trackbar1"};
  toolkit::TSkinListBox ListBox1{"ListBox1"}, ListBox2{"ListBox2"}, ListBox3{"ListBox3"};
  toolkit::TSkinRichEdit RichEdit1{"RichEdit1"};
  toolkit::TSkinScrollBar ScrollBar1{"ScrollBar1"};
  toolkit::TSkinMessageBox MessageBox;
  toolkit::TSkinPrintDialog PrintDialog1;

  std::array<toolkit::TSkinButton*, 8> Buttons;
  std::array<toolkit::TSkinLabel*, 6> Labels;
  std::array<toolkit::TSkinCheckRadioBox*, 8> CheckRadioBoxes;
  std::array<toolkit::TSkinListBox*, 3> ListBoxes;

  // Every control in component order.
  const std::vector<toolkit::TSkinControl*>& Components() const { return components_; }
  // The control of that name, ignoring case; null when there is none.
  toolkit::TSkinControl* FindComponent(const std::string& name) const;

  // Label<n> (1..6) for the game core's captions; null for another number.
  toolkit::TSkinLabel* LabelNumber(int n) const;

 private:
  std::vector<toolkit::TSkinControl*> components_;
};

// The main window's menu controls, made on first use.
TMenuControls& MenuForm();
// Makes the controls anew, as at program start (tests).
void ResetMenuControls();

}  // namespace shell
