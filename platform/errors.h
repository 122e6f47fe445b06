#pragma once
// The run-time errors the game raises, with the messages of the Delphi run-time's
// German resources. Messages are Windows-1252 bytes like every text inside the game;
// the error box converts them to UTF-8.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be opened for reading.
class EFOpenError : public Error {
 public:
  explicit EFOpenError(const std::string& name);
};

// A file could not be created or overwritten.
class EFCreateError : public Error {
 public:
  explicit EFCreateError(const std::string& name);
};

// A text is not a whole number or not a Boolean.
class EConvertError : public Error {
 public:
  using Error::Error;
  static EConvertError Integer(const std::string& text);
  static EConvertError Boolean(const std::string& text);
};

// A value does not fit the field it is stored in.
class ERangeError : public Error {
 public:
  ERangeError();
};

// A line number a list does not have.
class EListError : public Error {
 public:
  explicit EListError(std::int64_t index);
};

// Signed 32-bit arithmetic left its range.
class EIntOverflow : public Error {
 public:
  EIntOverflow();
};

// An input/output operation of the run-time failed, with the system's error code.
class EInOutError : public Error {
 public:
  explicit EInOutError(int code);
  int ErrorCode;
};

// A picture, sound or other binary content that cannot be decoded.
class EDecodeError : public Error {
 public:
  using Error::Error;
};

}  // namespace platform
