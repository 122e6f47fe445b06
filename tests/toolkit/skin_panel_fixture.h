// The panel both skinned-control suites drive: one control of each kind that
// takes input, placed the same way so a case's coordinates mean the same in
// either suite.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/skin_lists.h"
#include "toolkit/skin_panel.h"

namespace toolkit_test {

// A panel at (100, 50) with its controls placed but not yet added: each suite
// adds them in its own order and hooks the events it logs.
class SkinPanelFixture : public ::testing::Test {
 protected:
  void PlaceControls() {
    panel.Left = 100;
    panel.Top = 50;
    panel.Width = 400;
    panel.Height = 300;
    panel.Visible = panel.Enabled = true;
    button.SetBounds(10, 30, 100, 28);
    check.SetBounds(10, 70, 120, 20);
    radioA.SetBounds(10, 100, 120, 20);
    radioB.SetBounds(140, 100, 120, 20);
    other.SetBounds(270, 100, 120, 20);
    radioA.Radio = radioB.Radio = other.Radio = true;
    radioA.GroupIndex = radioB.GroupIndex = 1;
    other.GroupIndex = 2;
    list.SetBounds(10, 130, 150, 82);  // four rows of 20
    list.SetItemHeight(20);
    track.SetBounds(180, 130, 113, 22);  // 100 pixels of travel
    track.SetMaxValue(100);
    label.SetBounds(180, 170, 100, 20);
  }

 public:
  toolkit::TSkinPanel panel;
  toolkit::TSkinButton button{"button"};
  toolkit::TSkinCheckRadioBox check{"check"}, radioA{"radioA"}, radioB{"radioB"}, other{"other"};
  toolkit::TSkinListBox list{"list"};
  toolkit::TSkinTrackBar track{"track"};
  toolkit::TSkinLabel label{"label"};
  std::vector<std::string> log;
};

}  // namespace toolkit_test
