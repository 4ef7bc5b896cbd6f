#include <gtest/gtest.h>

#include <cstdint>

#include "companion/entry.h"

namespace {

TEST(QuabbetEntry, AnswersEveryReasonWithSuccess) {
  // Handles that would fault if the entry ever looked behind them.
  void* const unusable = reinterpret_cast<void*>(std::uintptr_t{1});
  const std::uint32_t reasons[] = {
      quabbet::kProcessDetach, quabbet::kProcessAttach, quabbet::kThreadAttach, quabbet::kThreadDetach, 4, 0xFFFFFFFF,
  };
  for (std::uint32_t reason : reasons) {
    SCOPED_TRACE(reason);
    EXPECT_EQ(quabbet::Entry(nullptr, reason, nullptr), 1u);
    EXPECT_EQ(quabbet::Entry(unusable, reason, unusable), 1u);
  }
}

}  // namespace
