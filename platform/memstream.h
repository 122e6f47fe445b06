#pragma once
// A memory stream: the bytes of a whole file and a read position.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct TMemoryStream {
  std::vector<std::uint8_t> Memory;
  std::size_t Position = 0;

  std::size_t Size() const { return Memory.size(); }
};

}  // namespace platform
