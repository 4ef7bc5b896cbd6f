// The Windows image of the library: its entry point, its read-only data and
// what the linker needs to make a library that imports nothing and loads at
// any base.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "companion/entry.h"

namespace {

constexpr char kBanner[] = "quabbet 0.00.0002, the companion library of Wandrel";

// One object keeps the block and the banner together and in this order: as
// two variables the compiler would be free to place them either way round.
struct ReadOnlyData {
  std::uint8_t block[40];
  char banner[sizeof kBanner];
};

constexpr ReadOnlyData MakeReadOnlyData() {
  ReadOnlyData data{};
  for (std::size_t i = 0; i < sizeof data.block; ++i) {
    data.block[i] = static_cast<std::uint8_t>(i);
  }
  for (std::size_t i = 0; i < sizeof data.banner; ++i) {
    data.banner[i] = kBanner[i];
  }
  return data;
}

// Nothing reads it; "used" keeps the compiler from dropping it.
[[gnu::used]] constexpr ReadOnlyData kReadOnlyData = MakeReadOnlyData();

// ld writes no base relocation table when nothing in the image needs fixing
// up, and a loader then may refuse to move the image off its preferred base.
// One block (page 0, 8 bytes, no entries) keeps the table present without
// fixing up anything.
[[gnu::used, gnu::section(".reloc")]] const std::uint32_t kEmptyRelocationBlock[2] = {0, 8};

}  // namespace

extern "C" BOOL WINAPI DllEntry(HINSTANCE module, DWORD reason, LPVOID reserved) {
  return static_cast<BOOL>(quabbet::Entry(module, reason, reserved));
}
