#pragma once
// Texts inside the game are Windows-1252 bytes, as the data files hold them;
// SDL speaks UTF-8. These convert where text crosses that border.
#include <string>

namespace platform {

std::string Cp1252ToUtf8(const std::string& text);
// Characters Windows-1252 lacks become "?".
std::string Utf8ToCp1252(const std::string& text);

}  // namespace platform
