#pragma once

namespace ui {

// Key codes are the virtual-key numbers that keyboards report on the
// platform the tour was made for; the host hands them over unchanged.
namespace keys {
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
}  // namespace keys

// Shift state bits as handed to a key-down handler.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

}  // namespace ui
