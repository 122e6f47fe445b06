#pragma once
// Whole-number and Boolean conversions with the run-time's rules: leading blanks,
// an optional sign, decimal or "$"/"0x" hexadecimal digits, nothing after them.
// Every narrowing into a field is range-checked, never cut or wrapped.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace platform {

// Raises EConvertError for anything that is not a 32-bit whole number.
std::int32_t StrToInt(const std::string& text);

// Like StrToInt, but gives `fallback` instead of raising.
std::int32_t StrToIntDef(const std::string& text, std::int32_t fallback);

// A number (non-zero is true) or "True"/"False" in any letter case.
bool StrToBool(const std::string& text);

std::string IntToStr(std::int64_t value);

// "-1" for true, "0" for false, as the text files store Booleans.
inline std::string BoolToStr(bool value) { return value ? "-1" : "0"; }

// Stores a value into a narrower field, raising ERangeError when it does not fit.
template <typename T>
T RangeChecked(std::int64_t value) {
  if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
    throw ERangeError();
  }
  return static_cast<T>(value);
}

// Signed 32-bit arithmetic that raises EIntOverflow instead of wrapping.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedSub(std::int32_t a, std::int32_t b);
std::int32_t CheckedMul(std::int32_t a, std::int32_t b);

}  // namespace platform
