#pragma once

#include <cstdint>

namespace quabbet {

// The loader's notifications, as the reason argument of the library entry.
enum LoaderReason : std::uint32_t {
  kProcessDetach = 0,
  kProcessAttach = 1,
  kThreadAttach = 2,
  kThreadDetach = 3,
};

// The library's entry logic, with the arguments and the answer (non-zero is
// success) of the platform's library entry; free of platform headers so that
// the native tests run it. It lives in this header so that the Windows entry
// compiles down to it and never touches the handle or the reserved pointer.
//
// The library keeps no state, so no notification has work to do, and none may
// fail: a failed attach would make the loader refuse the library.
constexpr std::uint32_t Entry(void*, std::uint32_t reason, void*) {
  switch (reason) {
    case kProcessDetach:
    case kProcessAttach:
    case kThreadAttach:
    case kThreadDetach: break;
    default: break;
  }
  return 1;
}

}  // namespace quabbet
