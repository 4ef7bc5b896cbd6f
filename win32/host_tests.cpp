// Checks of the host's pure pieces that need the Windows API but no window:
// run under Wine, it prints each failure and exits non-zero if any.
#include <windows.h>

#include <cstdio>
#include <string>

#include "win32/text.h"

namespace {

int failures = 0;

void Expect(bool ok, const char* what, const std::string& got, const std::string& want) {
  if (ok) return;
  ++failures;
  std::printf("FAIL %s: got [%s], want [%s]\n", what, got.c_str(), want.c_str());
}

// The argument text is everything after the program's name and the blanks
// that follow it, neither split nor trimmed at its end.
void ArgumentTextCases() {
  const struct {
    const wchar_t* commandLine;
    const char* want;
  } cases[] = {
      {L"wandrel.exe FromDBSetupWiz", "FromDBSetupWiz"},
      {L"\"C:\\Program Files\\Orvel\\wandrel.exe\" FromDBSetupWiz", "FromDBSetupWiz"},
      {L"\"C:\\a b\\wandrel.exe\"FromDBSetupWiz", "FromDBSetupWiz"},
      {L"wandrel.exe \t  FromDBSetupWiz  ", "FromDBSetupWiz  "},
      {L"wandrel.exe FromDBSetupWiz extra", "FromDBSetupWiz extra"},
      {L"wandrel.exe \"FromDBSetupWiz\"", "\"FromDBSetupWiz\""},
      {L"wandrel.exe", ""},
      {L"\"wandrel.exe\"", ""},
      {L"\"wandrel.exe\"   ", ""},
      {L"wandrel.exe \u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
      {L"", ""},
  };
  for (const auto& c : cases) {
    const std::string got = win32::Narrow(win32::ArgumentText(c.commandLine));
    Expect(got == c.want, win32::Narrow(c.commandLine).c_str(), got, c.want);
  }
}

void Utf8RoundTrip() {
  const std::string text = "Orvel \xe2\x80\x94 caf\xc3\xa9 \xf0\x9f\x93\x9e";
  const std::string back = win32::Narrow(win32::Widen(text));
  Expect(back == text, "UTF-8 there and back", back, text);
  Expect(win32::Widen(text).size() == 15, "UTF-16 length", std::to_string(win32::Widen(text).size()), "15");
}

}  // namespace

int wmain() {
  ArgumentTextCases();
  Utf8RoundTrip();
  std::printf("%s\n", failures ? "host tests failed" : "host tests passed");
  return failures ? 1 : 0;
}
