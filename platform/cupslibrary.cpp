#include "platform/cupslibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace platform {

namespace {

// Debian's libcups2, the same library the game would otherwise link.
constexpr const char* kLibraryName = "libcups.so.2";

std::once_flag opening;
std::atomic<const TCupsLibrary*> opened{nullptr};

const TCupsLibrary* Open() {
  // Never closed: a query thread may still be inside it at the exit.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  static TCupsLibrary library;
  bool complete = true;
#define KELVANE_CUPS_FUNCTION(name)                                         \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
#include "platform/cupsfunctions.inc"
#undef KELVANE_CUPS_FUNCTION
  return complete ? &library : nullptr;
}

}  // namespace

const TCupsLibrary* CupsLibrary() {
  std::call_once(opening, [] { opened = Open(); });
  return opened;
}

const TCupsLibrary* CupsLibraryIfOpen() { return opened; }

}  // namespace platform
