// A screen's description is checked when the screen is built: a name that a
// list uses but the screen lacks, or a control of the wrong kind, stops it
// at once, so that a typo fails the first test that makes the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/topic_screen.h"
#include "ui/headless_host.h"

namespace {

using screens::ScreenDescription;

// Builds the lookup screen from a copy of its description changed by `spoil`
// and returns what stopped it, or "" when it was built.
std::string BuildSpoiled(const std::function<void(ScreenDescription&)>& spoil) {
  ScreenDescription description = screens::DescriptionOf(screens::Topic::LookUp);
  spoil(description);
  ui::HeadlessHost host;
  std::string currentPanel;
  try {
    screens::TopicScreen screen(host, description, currentPanel);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(Description, EveryScreenIsBuiltFromItsOwn) {
  for (const screens::TopicInfo& info : screens::Topics) {
    ui::HeadlessHost host;
    std::string currentPanel;
    EXPECT_NO_THROW(screens::TopicScreen(host, screens::DescriptionOf(info.topic), currentPanel)) << info.screen;
  }
}

TEST(Description, ANameOrKindThatDoesNotFitStopsTheScreen) {
  struct Case {
    const char* what;
    std::function<void(ScreenDescription&)> spoil;
    const char* named;  // in the message
  } cases[] = {
      {"a step of the overview routine", [](auto& d) { d.overview.push_back(screens::Show({"LookupImage"})); },
       "LookupImage"},
      {"a step of the entry", [](auto& d) { d.entryAfterStatus.push_back(screens::Hide({"LookUpDialogShadow"})); },
       "LookUpDialogShadow"},
      {"a step of the detail switch", [](auto& d) { d.details[0].steps.push_back(screens::Show({"Nothing"})); },
       "Nothing"},
      {"the box that opens a detail view", [](auto& d) { d.details[0].box = "LookUpShape"; }, "LookUpShape"},
      {"a box's frame", [](auto& d) { d.boxes[0].frame = "LookUpImage"; }, "LookUpImage"},
      {"a back click on a shape, which takes no click", [](auto& d) { d.backClicks.push_back("LookUpShape"); },
       "LookUpShape"},
      {"two controls of one name",
       [](auto& d) {
         d.panel.push_back(screens::Frame("LookUpShape", {0, 0, 15, 15}, screens::Hidden));
       },
       "LookUpShape"},
      {"a panel without its status line", [](auto& d) { d.panel.erase(d.panel.begin() + 1); }, "status line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string stopped = BuildSpoiled(c.spoil);
    EXPECT_NE(stopped, "");
    EXPECT_NE(stopped.find(c.named), std::string::npos) << stopped;
  }
}

}  // namespace
