/*
 * Converts text to 32-bit numbers and Booleans and does arithmetic that raises on overflow.
 * TryParse holds the whole grammar and reports failure by its result; StrToInt and StrToBool turn
 * that into an exception, StrToIntDef into the fallback.
 */
#include "platform/convert.h"

#include <cctype>

#include "platform/strings.h"

namespace platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses as the run-time's Val does; false when the text is not a valid number.
bool TryParse(const std::string& text, std::int32_t& out) {
  // `out` is written only on success. Blanks are skipped only here, so one after the sign or the
  // digits makes the text invalid.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Refuses empty text as well as a lone sign or prefix, such as "-" or "$".
  if (i >= text.size()) return false;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int d = base == 16 ? HexDigit(text[i]) : (std::isdigit(static_cast<unsigned char>(text[i])) ? text[i] - '0' : -1);
    if (d < 0) return false;
    magnitude = magnitude * base + d;
    // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text is.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Hexadecimal gives the 32-bit pattern, as the run-time reads "$FFFFFFFF" as -1.
    auto pattern = static_cast<std::uint32_t>(magnitude);
    // A minus applies to the signed pattern: "-$FFFFFFFF" gives 1, while "-$80000000" would be
    // 2147483648 and is refused.
    std::int64_t v = static_cast<std::int32_t>(pattern);
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  // Negated in 64 bits before the range check, so "-2147483648" passes and "2147483648" does not.
  std::int64_t v = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
  std::int32_t v = 0;
  if (!TryParse(text, v)) throw EConvertError::Integer(text);
  return v;
}

std::int32_t StrToIntDef(const std::string& text, std::int32_t fallback) {
  std::int32_t v = 0;
  return TryParse(text, v) ? v : fallback;
}

bool StrToBool(const std::string& text) {
  // The words come first, since TryParse would refuse them.
  if (SameText(text, "true")) return true;
  if (SameText(text, "false")) return false;
  std::int32_t v = 0;
  if (!TryParse(text, v)) throw EConvertError::Boolean(text);
  return v != 0;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  // The builtin returns true when the exact result does not fit r.
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

}  // namespace platform
