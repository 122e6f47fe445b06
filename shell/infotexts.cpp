#include "shell/infotexts.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"
#include "platform/rtf.h"
#include "platform/stringlist.h"
#include "shell/menucontrols.h"

namespace shell {

namespace {

constexpr std::size_t kClosingLine = 11;

std::string LanguageVariant(const std::string& stem, const std::string& extension) {
  return stem + std::to_string(datafiles::Language) + extension;
}

void FillList(platform::TSkinListBox& list, const std::string& folder, const std::string& extension) {
  list.SetSorted(false);
  for (const std::string& name : platform::ListFiles(folder, extension)) {
    // Hidden entries are no sets; the name is the file's without ".ext".
    if (name[0] == '.') continue;
    list.Add(name.substr(0, name.size() - extension.size()));
  }
  list.SetSorted(true);
}

}  // namespace

std::string ManualFileName() {
  const std::string own = LanguageVariant("Info\\manual", ".rtf");
  if (platform::FileExists(own)) return own;
  if (platform::FileExists("Info\\manual.rtf")) return "Info\\manual.rtf";
  return {};
}

void LoadManual(const std::string& name) {
  const platform::TMemoryStream file = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  auto& edit = MenuForm().RichEdit1;
  const std::string bytes(file.Memory.begin(), file.Memory.end());
  edit.SetParagraphs(platform::ParseRtf(bytes, edit.Font));
  edit.AddParagraph("");
  edit.AddParagraph(SoundSystemTitle);
  edit.AddParagraph(SoundSystemCredit);
}

std::string InfoCaption(std::vector<std::string> lines, const std::string& closing) {
  lines.emplace_back();
  lines.push_back(closing);
  lines.front() += VersionText;
  std::string caption = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) caption += "\r\n" + lines[i];
  return caption;
}

void FillInfoPage() {
  std::string name = LanguageVariant("Info\\info", ".txt");
  if (!platform::FileExists(name)) name = "Info\\info.txt";
  platform::TStringList lines;
  datafiles::LoadCodedStrings(name, datafiles::CodeDecode, datafiles::FileKey, lines);
  const std::string& closing = datafiles::LangTexts[static_cast<std::ptrdiff_t>(kClosingLine)];
  MenuForm().Label1.SetCaption(InfoCaption(lines.Lines(), closing));
}

void FillFileLists() {
  auto& f = MenuForm();
  FillList(f.ListBox1, "Graphics\\Numbers", ".fnt");
  FillList(f.ListBox2, "Graphics\\Backs", ".crd");
  FillList(f.ListBox3, "Music", ".ogg");
}

}  // namespace shell
