#pragma once
// Coded data files. Every file of the data folder is stored coded by a byte-wise
// additive key stream: the per-file key, derived from the key seed and the file's
// logical name, seeds the run-time generator, whose successive Random(256) draws
// are added on writing and subtracted on reading. A coded file is exactly as long
// as its content; nothing marks it as coded.
#include <cstdint>
#include <string>

#include "platform/memstream.h"
#include "platform/stringlist.h"

namespace datafiles {

constexpr std::uint8_t CodeEncode = 0;
constexpr std::uint8_t CodeDecode = 1;

// The key seed of every data file, chosen at build time (KELVANE_FILE_KEY).
extern const std::int32_t DefaultFileKey;

// The seed in force, set once by the start-up before the first file is read.
extern std::int32_t FileKey;

// The per-file key of `name` for the seed `key`: the seed less the sum of
// position times byte over the name with a..z upper-cased; 0 when the seed is 0.
// EIntOverflow when the arithmetic leaves the signed 32-bit range.
std::int32_t FileNameKey(const std::string& name, std::int32_t key);

// Transforms the whole stream in place with the key stream of `key`; the
// process-wide generator is left as it was. Position is 0 afterwards.
void CodeBuffer(platform::TMemoryStream& stream, std::uint8_t mode, std::int32_t key);
void CodeBuffer(std::uint8_t* data, std::size_t size, std::uint8_t mode, std::int32_t key);

// CodeBuffer unless the per-file key is 0 (a plain file).
void CodeStream(platform::TMemoryStream& stream, std::uint8_t mode, std::int32_t key);

// Reads and decodes the whole file `name`; EFOpenError when it cannot be read.
platform::TMemoryStream LoadCodedFile(const std::string& name, std::uint8_t mode, std::int32_t key);

// Reads and decodes a text file into `strings`, replacing its content; on an
// error the list keeps its old content.
void LoadCodedStrings(const std::string& name, std::uint8_t mode, std::int32_t key, platform::TStringList& strings);

// Codes the text of `strings` (CR LF after every line) and replaces the file with
// it atomically; EFCreateError when it cannot be written, the old file whole.
void SaveCodedStrings(const std::string& name, std::uint8_t mode, std::int32_t key,
                      const platform::TStringList& strings);

}  // namespace datafiles
