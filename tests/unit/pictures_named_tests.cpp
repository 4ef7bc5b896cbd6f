// Every picture that a screen names must be among the drawn pictures that
// the program carries; a missing one would leave an empty hole on screen.

#include <gtest/gtest.h>

#include <filesystem>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "tour/tour.h"
#include "ui/headless_host.h"

namespace {

void CollectPictures(const ui::Container& container, std::vector<std::string>& out) {
  for (const auto& child : container.Children()) {
    if (auto* image = dynamic_cast<const ui::Image*>(child.get())) out.push_back(image->Picture());
    if (auto* panel = dynamic_cast<const ui::Panel*>(child.get())) CollectPictures(*panel, out);
  }
}

TEST(Pictures, EveryPictureAScreenNamesIsDrawn) {
  ui::HeadlessHost host;
  tour::Tour tour(host);
  std::vector<std::string> names;
  CollectPictures(tour.Cover(), names);
  for (const auto& info : screens::Topics) {
    ui::Form& screen = tour.Screen(info.topic);
    CollectPictures(screen, names);
    if (!screen.BackPicture().empty()) names.push_back(screen.BackPicture());
  }
  ASSERT_FALSE(names.empty());
  const std::filesystem::path assets = WANDREL_ASSETS_DIR;
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::exists(assets / (name + ".bmp"))) << name;
  }
  EXPECT_TRUE(std::filesystem::exists(assets / "wandrel.ico"));
}

}  // namespace
