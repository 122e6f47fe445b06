/*
 * Turns a coded text file into a laid-out menu page. BuildMenuPage hides the controls, loads the
 * lines and passes them one by one to ApplyLine, which picks a handler by the first four
 * characters; the handler reads the lines below through a Section and writes them into the control
 * named. The controls outlive the page, so whatever a file does not set keeps its value from
 * before. Sections take effect in file order, so a start action finds the sections above it
 * applied and those below it not yet.
 */
#include "shell/panelmenu.h"

#include <algorithm>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "graphics/graph32.h"
#include "platform/convert.h"
#include "platform/files.h"
#include "platform/scenesize.h"
#include "platform/stringlist.h"
#include "platform/strings.h"
#include "shell/menuactions.h"
#include "shell/menucontrols.h"
#include "shell/menustate.h"

namespace shell {

TPanelMenuVars PanelMenuVars;

namespace {

using platform::RangeChecked;
using platform::StrToBool;
using platform::StrToInt;
using toolkit::TControlKind;

// Tab walks a page's controls in the order its file names them.
int nextTabOrder = 0;

// The values of one section: line k is the k-th line after the section line.
class Section {
 public:
  // Holds a reference to the list, so a Section must not outlive it.
  Section(const platform::TStringList& lines, std::size_t at) : lines_(lines), at_(at) {}
  const std::string& Text(std::size_t k) const { return lines_[static_cast<std::ptrdiff_t>(at_ + k)]; }
  std::int32_t Int(std::size_t k) const { return StrToInt(Text(k)); }
  bool Bool(std::size_t k) const { return StrToBool(Text(k)); }
  std::uint16_t Word(std::size_t k) const { return RangeChecked<std::uint16_t>(Int(k)); }
  const std::string& Line() const { return lines_[static_cast<std::ptrdiff_t>(at_)]; }

 private:
  const platform::TStringList& lines_;
  std::size_t at_;
};

// The control a section line names, required to be of `kind`.
template <typename T>
T& Named(const Section& s, TControlKind kind) {
  // The first and last characters are cut off: "[Label1]" gives "Label1". ApplyLine passes no line
  // shorter than 4, so the length cannot go below zero, but the line has to end at its bracket.
  const std::string& line = s.Line();
  const std::string name = line.substr(1, line.size() - 2);
  toolkit::TSkinControl* c = MenuForm().FindComponent(name);
  if (c == nullptr) throw EMenuPageError("Komponente \"" + name + "\" nicht gefunden");
  // This test is what permits the static_cast at the end.
  if (c->Kind() != kind) throw EMenuPageError("Ung\xFCltige Typumwandlung: " + name);
  // Raised before use, so the first control named gets 1. Labels and images take a number as well.
  c->TabOrder = ++nextTabOrder;
  return static_cast<T&>(*c);
}

// A value above 2 leaves the alignment the control had before.
void SetAlignment(toolkit::TTextAlign& target, std::uint16_t value) {
  if (value <= 2) target = static_cast<toolkit::TTextAlign>(value);
}

void SetSize(toolkit::TSkinFont& font, std::int32_t size) {
  if (font.Size != size) font.Size = size;
}

// Takes what stands between index `from` and the line's last character: with from 7, a line of 9
// characters gives the one at index 7, a line of 10 the two at 7 and 8. The number has to fit a
// byte.
std::uint8_t NumberAfter(const std::string& line, std::size_t from) {
  const std::string number = line.size() > from + 1 ? line.substr(from, line.size() - from - 1) : std::string();
  return RangeChecked<std::uint8_t>(StrToInt(number));
}

// The panel takes its size from the picture, and its height also counts the image's Top, so Top
// must be set before the call. The sum is formed in 64 bits so that the range check sees the true
// value.
void LoadMenuPicture(const std::string& name) {
  auto& f = MenuForm();
  MenuImageName = name.substr(0, platform::NameFieldLength);
  f.MenuImage.SetPicture(graphics::DecodePictureFile("Menu\\" + MenuImageName));
  f.MenuPanel.Width = f.MenuImage.Width;
  f.MenuPanel.Height = RangeChecked<std::int32_t>(std::int64_t{f.MenuImage.Top} + f.MenuImage.Height);
}

// When centred, value is an offset from the middle position: value 10, client 800 and size 600
// give 10 + 100 = 110. A size larger than the client moves the result the other way.
std::int32_t Placed(bool centred, std::int32_t value, int client, int size) {
  if (!centred) return value;
  return RangeChecked<std::int32_t>(std::int64_t{value} + (std::int64_t{client} - size) / 2);
}

void ApplySettings(const Section& s) {
  auto& f = MenuForm();
  f.MenuPanel.Caption = s.Text(1);
  f.MenuPanel.ShowCloseButton = s.Bool(2);
  f.MenuImage.Left = 0;
  f.MenuImage.Top = s.Int(3);
  const std::string picture = platform::Trim(s.Text(4));
  // Compared after the same cut that LoadMenuPicture stores; a longer name would otherwise differ
  // each time and be decoded again for every page.
  if (picture.substr(0, platform::NameFieldLength) != MenuImageName) LoadMenuPicture(picture);
  f.MenuImage.Visible = s.Bool(5);
  const bool centred = s.Bool(6);
  // Placed after the picture, because centring uses the panel's width and height, which a new
  // picture changes.
  f.MenuPanel.Left = Placed(centred, s.Int(7), platform::SceneWidth, f.MenuPanel.Width);
  f.MenuPanel.Top = Placed(centred, s.Int(8), platform::SceneHeight, f.MenuPanel.Height);
  ShowHintLabel = s.Bool(9);
}

template <typename T>
void ApplyBounds(T& c, const Section& s, std::size_t first) {
  c.Left = s.Int(first);
  c.Top = s.Int(first + 1);
  c.Width = s.Int(first + 2);
  c.Height = s.Int(first + 3);
}

void ApplyButton(const Section& s) {
  auto& b = Named<toolkit::TSkinButton>(s, TControlKind::Button);
  if (b.SkinDataName != s.Text(1)) b.SkinDataName = s.Text(1);
  b.Caption = s.Text(2);
  SetSize(b.DefaultFont, s.Int(3));
  b.DefaultFont.Bold = s.Bool(4);
  b.Tag = s.Int(5);
  ApplyBounds(b, s, 6);
  b.Enabled = s.Bool(10);
  b.Visible = s.Bool(11);
  b.Hint = ExpandHintText(s.Text(12));
  b.ShowHint = s.Bool(13);
}

void ApplyLabel(const Section& s) {
  auto& l = Named<toolkit::TSkinLabel>(s, TControlKind::Label);
  SetAlignment(l.Alignment, s.Word(1));
  const std::size_t n = s.Word(2);
  std::string caption = s.Text(3);
  for (std::size_t k = 1; k < n; ++k) caption += "\r\n" + s.Text(3 + k);
  l.SetCaption(caption);
  const std::size_t b = 3 + n;
  toolkit::TSkinFont font = l.Font();
  SetSize(font, s.Int(b));
  font.Bold = s.Bool(b + 1);
  // font is a copy, so size and weight reach the label only through SetFont; the colour, read
  // further down, needs the second call.
  l.SetFont(font);
  l.Left = s.Int(b + 2);
  l.Top = s.Int(b + 3);
  const std::int32_t width = s.Int(b + 4);
  // Width 0 lets the label size itself. The height line still has to be in the file, though it is
  // not read then.
  if (width == 0) {
    l.SetAutoSize(true);
  } else {
    l.SetAutoSize(false);
    l.Width = width;
    l.Height = s.Int(b + 5);
  }
  font.Color = s.Int(b + 6);
  l.SetFont(font);
  l.Enabled = s.Bool(b + 7);
  l.Visible = s.Bool(b + 8);
}

void ApplyCheckBox(const Section& s) {
  auto& c = Named<toolkit::TSkinCheckRadioBox>(s, TControlKind::CheckRadioBox);
  // Group 0 makes a check box; any other group makes a radio box, and the skin follows from that.
  c.GroupIndex = s.Word(1);
  c.Radio = c.GroupIndex != 0;
  c.SkinDataName = c.Radio ? "radiobox" : "checkbox";
  c.Caption = s.Text(2);
  SetSize(c.DefaultFont, s.Int(3));
  c.DefaultFont.Bold = s.Bool(4);
  c.DefaultFont.Color = s.Int(5);
  c.Tag = s.Int(6);
  ApplyBounds(c, s, 7);
  c.SetChecked(s.Bool(11));
  c.Enabled = s.Bool(12);
  c.Visible = s.Bool(13);
  c.Hint = ExpandHintText(s.Text(14));
  c.ShowHint = s.Bool(15);
}

void ApplyTrackBar(const Section& s) {
  auto& t = Named<toolkit::TSkinTrackBar>(s, TControlKind::TrackBar);
  ApplyBounds(t, s, 1);
  // The limits go in first because the test below reads them back. A position outside them is
  // ignored: with limits 50 and 150, a 200 leaves the bar's value alone.
  t.SetMinValue(s.Int(5));
  t.SetMaxValue(s.Int(6));
  const std::int32_t position = s.Int(7);
  if (position >= t.MinValue() && position <= t.MaxValue()) t.SetValue(position);
  t.Enabled = s.Bool(8);
  t.Visible = s.Bool(9);
  t.Hint = ExpandHintText(s.Text(10));
  t.ShowHint = s.Bool(11);
}

void ApplyListBox(const Section& s) {
  auto& l = Named<toolkit::TSkinListBox>(s, TControlKind::ListBox);
  SetAlignment(l.Alignment, s.Word(1));
  SetSize(l.DefaultFont, s.Int(2));
  l.DefaultFont.Bold = s.Bool(3);
  l.SetItemHeight(s.Int(4));
  l.Tag = s.Int(5);
  ApplyBounds(l, s, 6);
  l.FontColor = s.Int(10);
  l.Enabled = s.Bool(11);
  l.Visible = s.Bool(12);
  // Without this flag the list keeps the entries it held before the page was built.
  if (s.Bool(13)) l.Clear();
  l.Hint = ExpandHintText(s.Text(14));
  l.ShowHint = s.Bool(15);
}

void ApplyEdit(const Section& s) {
  // The window has no edit control: whatever the section names is not one.
  const std::string& line = s.Line();
  // Both ways out throw, so an edit section ends the build and MenuBuilt stays false.
  const std::string name = line.substr(1, line.size() - 2);
  if (MenuForm().FindComponent(name) == nullptr) throw EMenuPageError("Komponente \"" + name + "\" nicht gefunden");
  throw EMenuPageError("Ung\xFCltige Typumwandlung: " + name);
}

void ApplyImage(const Section& s) {
  auto& i = Named<toolkit::TSkinImage>(s, TControlKind::Image);
  i.Left = s.Int(1);
  i.Top = s.Int(2);
  // A zero width or height keeps the image's present one.
  if (const std::uint16_t w = s.Word(3); w != 0) i.Width = w;
  if (const std::uint16_t h = s.Word(4); h != 0) i.Height = h;
  i.Enabled = s.Bool(5);
  i.Visible = s.Bool(6);
  i.SetAutoSize(s.Bool(7));
}

void ApplyRichEdit(const Section& s) {
  auto& f = MenuForm();
  auto& r = Named<toolkit::TSkinRichEdit>(s, TControlKind::RichEdit);
  SetAlignment(r.Alignment, s.Word(1));
  // The text is emptied here, so a start action that fills it must stand below this section in the
  // file.
  r.Clear();
  SetSize(r.Font, s.Int(2));
  r.Font.Bold = s.Bool(3);
  r.Tag = s.Int(4);
  ApplyBounds(r, s, 5);
  r.Font.Color = s.Int(9);
  r.Color = s.Int(10);
  r.Enabled = s.Bool(13);
  r.Visible = s.Bool(14);
  // The scroll bar has no section of its own and follows the rich edit: left 20 and width 300 put
  // it at 325.
  f.ScrollBar1.Visible = true;
  f.ScrollBar1.Top = r.Top;
  f.ScrollBar1.Height = r.Height;
  f.ScrollBar1.Left = RangeChecked<std::int32_t>(std::int64_t{r.Left} + r.Width + 5);
}

void HideMenuControls() {
  for (toolkit::TSkinControl* c : MenuForm().Components()) {
    // The panel's picture stays as it is; the settings section decides whether it shows.
    if (c->Kind() == TControlKind::Image && platform::UpperCase(c->Name) == "MENUIMAGE") continue;
    c->Visible = false;
  }
}

// Value lines come through here too, so a value must not begin with one of these prefixes. Lines
// under four characters and unknown prefixes do nothing.
void ApplyLine(const platform::TStringList& lines, std::size_t i) {
  const std::string& line = lines[static_cast<std::ptrdiff_t>(i)];
  if (line.size() < 4) return;
  const std::string prefix = line.substr(0, 4);
  const Section s(lines, i);
  if (prefix == "[SET") {
    ApplySettings(s);
  } else if (prefix == "[BUT") {
    ApplyButton(s);
  } else if (prefix == "[LAB") {
    ApplyLabel(s);
  } else if (prefix == "[CHE") {
    ApplyCheckBox(s);
  } else if (prefix == "[TRA") {
    ApplyTrackBar(s);
  } else if (prefix == "[LIS") {
    ApplyListBox(s);
  } else if (prefix == "[EDI") {
    ApplyEdit(s);
  } else if (prefix == "[IMA") {
    ApplyImage(s);
  } else if (prefix == "[RIC") {
    ApplyRichEdit(s);
  } else if (prefix == "[ACT") {
    // The action runs for CurrentPage, not for the page number given to BuildMenuPage, so the
    // caller has to set CurrentPage first.
    PageStartAction(static_cast<std::uint8_t>(CurrentPage), NumberAfter(line, 7));
  } else if (prefix == "[END") {
    PageEndCode = NumberAfter(line, 10);
  }
}

}  // namespace

std::string PageFileName(std::uint8_t page) {
  const std::string number = std::to_string(page);
  const std::string variant = "Menu\\" + number + "-L" + std::to_string(datafiles::Language) + ".txt";
  if (platform::FileExists(variant)) return variant;
  return "Menu\\" + number + ".txt";
}

void BuildMenuPage(std::uint8_t page) {
  MenuBuilt = false;
  NameEntryPage = false;
  NameEditing = false;
  PageEndCode = 0;
  auto& f = MenuForm();
  f.MenuPanel.SetFocus(nullptr);
  nextTabOrder = 0;
  HideMenuControls();
  platform::TStringList lines;
  datafiles::LoadCodedStrings(PageFileName(page), datafiles::CodeDecode, datafiles::FileKey, lines);
  // Every line is tested in turn, the value lines a section read included.
  for (std::size_t i = 0; i < lines.Count(); ++i) ApplyLine(lines, i);
  // Reached only when no line threw.
  MenuBuilt = true;
  f.MenuPanel.SendToBack(f.MenuImage);
  // After the start action, which may have disabled a control.
  f.MenuPanel.FocusFirst();
}

std::string ExpandHintText(const std::string& text) {
  if (text.find('~') == std::string::npos) return text;
  std::string result;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '~') continue;
    // An empty result gets no break, so "~A~" gives just "A", while "A~~B~" keeps its blank line
    // in the middle.
    if (!result.empty()) result += "\r\n";
    result += text.substr(start, i - start);
    start = i + 1;
  }
  return result;
}

// Assigns into the existing object, so the references the header binds to its members stay valid.
void ResetPanelMenuState() { PanelMenuVars = {}; }

}  // namespace shell
