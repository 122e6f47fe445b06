/*
 * Turns coded data files and folder listings into what the menu's controls show. The manual and
 * the information text each try a name carrying the language number before the common one, and
 * both are decoded with the same key. A parsed manual outlives its load in one kept record, which
 * LoadManual compares with the file on disk before reading anything. The information text and the
 * file names are read afresh on each call.
 */
#include "shell/infotexts.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"
#include "platform/stringlist.h"
#include "shell/menucontrols.h"
#include "toolkit/rtf.h"

namespace shell {

namespace {

constexpr std::size_t kClosingLine = 11;

// The manual as last loaded, and what it was read from.
struct TKeptManual {
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  // The parser is given this font, so a document parsed with another one cannot be reused even if
  // the file is unchanged.
  toolkit::TSkinFont font;
  std::shared_ptr<const toolkit::TRichDocument> document;
};

TKeptManual& KeptManual() {
  static TKeptManual kept;
  return kept;
}

// The file's size and time, or nothing when it cannot be looked at (then it
// is read, and the reader reports what is wrong).
bool Stamp(const std::filesystem::path& path, std::uintmax_t& size, std::filesystem::file_time_type& time) {
  std::error_code e1, e2;
  size = std::filesystem::file_size(path, e1);
  time = std::filesystem::last_write_time(path, e2);
  // The error_code overloads do not throw; when either fails, size and time must not be compared.
  return !e1 && !e2;
}

std::string LanguageVariant(const std::string& stem, const std::string& extension) {
  // With Language 2, "Info\\manual" and ".rtf" give "Info\\manual2.rtf".
  return stem + std::to_string(datafiles::Language) + extension;
}

void FillList(toolkit::TSkinListBox& list, const std::string& folder, const std::string& extension) {
  list.SetSorted(false);
  for (const std::string& name : platform::ListFiles(folder, extension)) {
    // Hidden entries are no sets; the name is the file's without ".ext".
    if (name[0] == '.') continue;
    // "Blue.fnt" keeps 8 - 4 = 4 characters, "Blue".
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
  auto& edit = MenuForm().RichEdit1;
  TKeptManual& kept = KeptManual();
  TKeptManual now{platform::DiskPath(name), 0, {}, edit.Font, nullptr};
  // Stamped before the read: if the file is replaced meanwhile, the older stamp is kept and the
  // next call reads again.
  const bool stamped = Stamp(now.path, now.size, now.time);
  if (stamped && kept.document && kept.path == now.path && kept.size == now.size && kept.time == now.time &&
      kept.font == now.font) {
    edit.SetDocument(kept.document);
    return;
  }
  const platform::TMemoryStream file = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  const std::string bytes(file.Memory.begin(), file.Memory.end());
  std::vector<toolkit::TRichParagraph> paragraphs = toolkit::ParseRtf(bytes, edit.Font);
  // Added before the document becomes const, so a kept document already ends with the credit.
  for (const char* text : {"", SoundSystemTitle, SoundSystemCredit}) {
    toolkit::TRichParagraph p;
    p.Runs.push_back(toolkit::TRichRun{text, edit.Font, false, false});
    paragraphs.push_back(std::move(p));
  }
  now.document = std::make_shared<const toolkit::TRichDocument>(std::move(paragraphs));
  edit.SetDocument(now.document);
  // Reached only after reading and parsing succeeded, so an exception leaves the earlier record in
  // place. Without a stamp the record is emptied, which forces a read next time.
  kept = stamped ? std::move(now) : TKeptManual{};
}

void ResetManualCache() { KeptManual() = TKeptManual{}; }

std::string InfoCaption(std::vector<std::string> lines, const std::string& closing) {
  // Added before front() is used, so an empty `lines` is valid: the version then lands on this
  // line, directly above `closing`.
  lines.emplace_back();
  lines.push_back(closing);
  lines.front() += VersionText;
  std::string caption = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) caption += "\r\n" + lines[i];
  return caption;
}

void FillInfoPage() {
  std::string name = LanguageVariant("Info\\info", ".txt");
  // The common name is not checked, so a missing file is left to the loader.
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
