#include "datafiles/encrypt.h"

#include "platform/convert.h"
#include "platform/files.h"
#include "platform/random.h"

namespace datafiles {

std::int32_t FileNameKey(const std::string& name, std::int32_t key) {
  if (key == 0) return 0;
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    sum = platform::CheckedAdd(sum, platform::CheckedMul(static_cast<std::int32_t>(i + 1), c));
  }
  return platform::CheckedSub(key, sum);
}

void CodeBuffer(std::uint8_t* data, std::size_t size, std::uint8_t mode, std::int32_t key) {
  // A generator of our own with the run-time's rule: the game's sequence in
  // platform::RandSeed is never touched.
  auto state = static_cast<std::uint32_t>(key);
  if (mode == CodeEncode) {
    for (std::size_t i = 0; i < size; ++i) {
      state = platform::NextRandState(state);
      data[i] = static_cast<std::uint8_t>(data[i] + (state >> 24));
    }
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      state = platform::NextRandState(state);
      data[i] = static_cast<std::uint8_t>(data[i] - (state >> 24));
    }
  }
}

void CodeBuffer(platform::TMemoryStream& stream, std::uint8_t mode, std::int32_t key) {
  stream.Position = 0;
  CodeBuffer(stream.Memory.data(), stream.Memory.size(), mode, key);
  stream.Position = 0;
}

void CodeStream(platform::TMemoryStream& stream, std::uint8_t mode, std::int32_t key) {
  if (key != 0) CodeBuffer(stream, mode, key);
}

platform::TMemoryStream LoadCodedFile(const std::string& name, std::uint8_t mode, std::int32_t key) {
  std::int32_t fileKey = FileNameKey(name, key);
  platform::TMemoryStream stream;
  stream.Memory = platform::ReadFileBytes(name);
  CodeStream(stream, mode, fileKey);
  stream.Position = 0;
  return stream;
}

void LoadCodedStrings(const std::string& name, std::uint8_t mode, std::int32_t key, platform::TStringList& strings) {
  platform::TMemoryStream stream = LoadCodedFile(name, mode, key);
  strings.SetText(std::string_view(reinterpret_cast<const char*>(stream.Memory.data()), stream.Memory.size()));
}

void SaveCodedStrings(const std::string& name, std::uint8_t mode, std::int32_t key, const platform::TStringList& strings) {
  std::int32_t fileKey = FileNameKey(name, key);
  std::string text = strings.Text();
  platform::TMemoryStream stream;
  stream.Memory.assign(text.begin(), text.end());
  CodeStream(stream, mode, fileKey);
  platform::WriteFileAtomic(name, stream.Memory);
}

}  // namespace datafiles
