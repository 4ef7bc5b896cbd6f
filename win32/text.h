#pragma once

#include <string>

namespace win32 {

// The runtime speaks UTF-8; the W functions speak UTF-16.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

// The argument text of a command line as the platform hands it over: the
// program's own name (quoted or not) and the blanks after it are skipped, and
// the rest is taken whole, neither split nor trimmed.
std::wstring ArgumentText(const wchar_t* commandLine);

}  // namespace win32
