/*
 * Builds the German messages the error types carry, as Windows-1252 bytes that are handed to the
 * base class when the error is constructed.
 */
#include "platform/errors.h"

namespace platform {

// The literal is split after \xF6 because a hex escape takes in all hex digits that follow, and
// the two f's would count as such.
EFOpenError::EFOpenError(const std::string& name)
    : Error("Datei " + name +
            " kann nicht ge\xF6"
            "ffnet werden") {}

EFCreateError::EFCreateError(const std::string& name) : Error("Datei " + name + " kann nicht erstellt werden") {}

EConvertError EConvertError::Integer(const std::string& text) {
  return EConvertError("'" + text + "' ist kein g\xFCltiger Integerwert");
}

EConvertError EConvertError::Boolean(const std::string& text) {
  return EConvertError("'" + text + "' ist kein g\xFCltiger boolescher Wert");
}

ERangeError::ERangeError()
    : Error(
          "Fehler bei Bereichspr\xFC"
          "fung") {}

EListError::EListError(std::int64_t index)
    : Error(
          "Listenindex \xFC"
          "berschreitet das Maximum (" +
          std::to_string(index) + ")") {}

// The code goes into the message and also into ErrorCode, where a handler can read it without
// parsing text.
EInOutError::EInOutError(int code) : Error("E/A-Fehler " + std::to_string(code)), ErrorCode(code) {}

EIntOverflow::EIntOverflow()
    : Error(
          "Integer-\xDC"
          "berlauf") {}

}  // namespace platform
