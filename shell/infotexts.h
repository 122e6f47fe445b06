#pragma once
// Menu content that comes from the data folder rather than from the page files:
// the manual in the help page's rich edit, the information text with the
// version in Label1, and the option lists of digit sets, background sets and
// tunes, filled from the names of their files.
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* VersionText = "Version 1.15d";
// The credit that follows the manual: the sound library this build plays through.
inline constexpr const char* SoundSystemTitle = "Sound System:";
inline constexpr const char* SoundSystemCredit = "SDL_mixer by Sam Lantinga and the SDL contributors, 1997-2022";

// The manual of the current language, else the common one; empty when neither exists.
std::string ManualFileName();

// Loads the coded RTF file `name` into RichEdit1 in place of its text, then
// appends an empty paragraph and the sound library's credit. The text read is
// kept: while the file's size and time stay the same it is neither read nor
// parsed again, and the edit keeps its layout of it.
void LoadManual(const std::string& name);
// Forgets the kept manual (tests).
void ResetManualCache();

// The information caption of `lines` (the file's lines): the version appended
// to the first line, then an empty line and `closing`, joined by CR LF.
std::string InfoCaption(std::vector<std::string> lines, const std::string& closing);

// Label1 := the information text of the current language (else the common
// one) with the version and the game texts' closing line.
void FillInfoPage();

// Fills ListBox1, ListBox2, ListBox3 with the digit-set, background-set and
// tune names (file names without their extension), sorted ignoring case.
void FillFileLists();

}  // namespace shell
