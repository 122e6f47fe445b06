#include "datafiles/encrypt.h"

#include <cstring>

#include "platform/convert.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace datafiles {

std::int32_t FileNameKey(const std::string& name, std::int32_t key) {
  if (key == 0) return 0;
  const std::string upper = platform::UpperCase(name);
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<unsigned char>(upper[i]);
    sum = platform::CheckedAdd(sum, platform::CheckedMul(static_cast<std::int32_t>(i + 1), c));
  }
  return platform::CheckedSub(key, sum);
}

namespace {

// The generator is a serial chain, one multiply per byte. Interleaved lanes,
// each jumping kLanes steps at a time, give the same key stream as independent
// chains that the compiler turns into vector multiplies.
constexpr int kLanes = 32;

struct Jump {
  std::uint32_t mul = 1;
  std::uint32_t add = 0;
};

constexpr Jump JumpOf(int steps) {
  Jump j;
  for (int i = 0; i < steps; ++i) {
    j.mul = j.mul * 134775813u;
    j.add = j.add * 134775813u + 1u;
  }
  return j;
}

template <bool Encode>
inline std::uint8_t Apply(std::uint8_t b, std::uint32_t state) {
  const auto r = static_cast<std::uint8_t>(state >> 24);
  return static_cast<std::uint8_t>(Encode ? b + r : b - r);
}

template <bool Encode>
inline __attribute__((always_inline)) void Transform(std::uint8_t* __restrict data, std::size_t size,
                                                     std::uint32_t state) {
  std::uint32_t lanes[kLanes];
  for (int j = 0; j < kLanes; ++j) {
    state = platform::NextRandState(state);
    lanes[j] = state;
  }
  constexpr Jump jump = JumpOf(kLanes);
  std::size_t i = 0;
  for (; i + kLanes <= size; i += kLanes) {
    for (int j = 0; j < kLanes; ++j) {
      data[i + j] = Apply<Encode>(data[i + j], lanes[j]);
      lanes[j] = lanes[j] * jump.mul + jump.add;
    }
  }
  for (int j = 0; i < size; ++i, ++j) data[i] = Apply<Encode>(data[i], lanes[j]);
}

// An AVX2 copy beside the plain one, picked at load time, where the build found
// the compiler and the system able to make it (only x86 has the target).
#if defined(KELVANE_TARGET_CLONES) && (defined(__x86_64__) || defined(__i386__))
#define KELVANE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KELVANE_VECTOR_CLONES
#endif

KELVANE_VECTOR_CLONES void EncodeBytes(std::uint8_t* data, std::size_t size, std::uint32_t state) {
  Transform<true>(data, size, state);
}

KELVANE_VECTOR_CLONES void DecodeBytes(std::uint8_t* data, std::size_t size, std::uint32_t state) {
  Transform<false>(data, size, state);
}

}  // namespace

void CodeBuffer(std::uint8_t* data, std::size_t size, std::uint8_t mode, std::int32_t key) {
  // A generator of our own with the run-time's rule: the game's sequence in
  // platform::RandSeed is never touched.
  const auto state = static_cast<std::uint32_t>(key);
  if (mode == CodeEncode) {
    EncodeBytes(data, size, state);
  } else {
    DecodeBytes(data, size, state);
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

void SaveCodedStrings(const std::string& name, std::uint8_t mode, std::int32_t key,
                      const platform::TStringList& strings) {
  std::int32_t fileKey = FileNameKey(name, key);
  std::string text = strings.Text();
  platform::TMemoryStream stream;
  stream.Memory.assign(text.begin(), text.end());
  CodeStream(stream, mode, fileKey);
  platform::WriteFileAtomic(name, stream.Memory);
}

}  // namespace datafiles
