#pragma once
// A seam: a call from a lower layer into a routine of a higher one (the game
// core into drawing, sound and the menu; the shell's parts into each other),
// filled in by each program's wiring before anything runs. Calling an entry no
// wiring filled in is a fault of the program, not of its data, so it ends the
// program at once with the entry's name: an exception would end up in an error
// box the player clicks away, or in a shutdown step that carries on.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {

template <typename Signature>
class TSeam;

template <typename R, typename... Args>
class TSeam<R(Args...)> {
 public:
  explicit TSeam(const char* name) : name_(name) {}

  // Installs `fn` (nullptr uninstalls); the entry keeps its name.
  template <typename Fn>
  requires(!std::is_same_v<std::remove_cvref_t<Fn>, TSeam>) TSeam& operator=(Fn&& fn) {
    fn_ = std::forward<Fn>(fn);
    return *this;
  }

  R operator()(Args... args) const {
    if (!fn_) Uninstalled();
    return fn_(std::forward<Args>(args)...);
  }

  bool Installed() const { return static_cast<bool>(fn_); }
  const char* Name() const { return name_; }

  // Installs a routine that does nothing and answers R's default (tests).
  void InstallQuiet() {
    fn_ = [](Args...) { return R(); };
  }

 private:
  [[noreturn]] void Uninstalled() const {
    std::fprintf(stderr, "Kelvane: the call %s was made but never wired\n", name_);
    std::fflush(stderr);
    std::abort();
  }

  const char* name_;
  std::function<R(Args...)> fn_;
};

// Calls `fn` with every entry of a seam table, in the order its Entries() lists them.
template <typename Table, typename Fn>
void ForEachSeam(Table& table, Fn&& fn) {
  // Every entry has the same size whatever its signature, so a table whose
  // Entries() forgot one of them does not compile.
  static_assert(sizeof(Table) == std::tuple_size_v<decltype(table.Entries())> * sizeof(TSeam<void()>),
                "Entries() must list every entry of the table");
  std::apply([&](auto&... entry) { (fn(entry), ...); }, table.Entries());
}

}  // namespace platform
