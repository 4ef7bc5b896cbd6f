// The ten topic screens' picture panels, each as laid out.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens/topic_screen.h"
#include "topic_screen_facts.h"
#include "tour/tour.h"
#include "ui/headless_host.h"

namespace {

using facts::Kind;
using screens::Info;
using screens::Topic;
using screens::TopicScreen;

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Title: return "title";
    case Kind::Status: return "status line";
    case Kind::OverviewText: return "overview box text";
    case Kind::DetailText: return "detail box text";
    case Kind::Frame: return "frame";
    case Kind::Shadow: return "shadow";
    case Kind::Picture: return "picture";
    case Kind::BorderedPicture: return "bordered picture";
  }
  return "?";
}

ui::Control::Kind ControlKind(Kind kind) {
  switch (kind) {
    case Kind::Frame:
    case Kind::Shadow: return ui::Control::Kind::Shape;
    case Kind::Picture:
    case Kind::BorderedPicture: return ui::Control::Kind::Image;
    default: return ui::Control::Kind::Label;
  }
}

TEST(TopicScreens, PicturePanelsAsLaidOut) {
  for (const facts::Screen& s : facts::Screens) {
    SCOPED_TRACE(Info(s.topic).screen);
    ui::HeadlessHost host;
    tour::Tour tour(host);
    // As created, before any entry touches it.
    const TopicScreen& screen = tour.Screen(s.topic);
    EXPECT_EQ(screen.PicturePanel.Name(), s.panel);
    EXPECT_EQ(screen.BackPicture().empty(), s.topic != Topic::GetContacts)
        << "only the contacts screen has a background picture";

    const auto& children = screen.PicturePanel.Children();
    ASSERT_EQ(children.size(), s.controls.size());
    std::set<std::string> pictures;
    for (size_t i = 0; i < children.size(); ++i) {
      const facts::Control& row = s.controls[i];
      const ui::Control& c = *children[i];
      SCOPED_TRACE(std::to_string(i + 1) + " " + row.name + ", " + KindName(row.kind));
      EXPECT_EQ(c.Name(), row.name) << "stacking order";
      ASSERT_EQ(c.GetKind(), ControlKind(row.kind));
      EXPECT_EQ(c.Place(), row.place);
      EXPECT_EQ(c.Visible(), row.atLoad);
      switch (row.kind) {
        case Kind::Title:
        case Kind::Status:
        case Kind::OverviewText:
        case Kind::DetailText: {
          const auto& label = static_cast<const ui::Label&>(c);
          const ui::Label::Style& style = label.GetStyle();
          EXPECT_EQ(label.Caption(), row.caption);
          EXPECT_EQ(style.pointer,
                    row.kind == Kind::OverviewText ? ui::MousePointer::ArrowQuestion : ui::MousePointer::Default);
          if (row.kind == Kind::OverviewText || row.kind == Kind::DetailText) {
            EXPECT_EQ(style.font, ui::fonts::Small);
            EXPECT_EQ(style.foreColor, ui::colors::Black);
            EXPECT_EQ(style.backColor, ui::colors::White);
            EXPECT_TRUE(style.opaque);
            EXPECT_EQ(style.alignment, ui::Alignment::Left);
            EXPECT_TRUE(style.wordWrap);
          }
          break;
        }
        case Kind::Frame:
        case Kind::Shadow: {
          const ui::Shape::Style& style = static_cast<const ui::Shape&>(c).GetStyle();
          const bool frame = row.kind == Kind::Frame;
          EXPECT_EQ(style.borderColor, frame ? ui::colors::Red : ui::colors::MidGrey);
          EXPECT_EQ(style.borderWidth, row.border ? row.border : frame ? 2 : 7);
          EXPECT_EQ(style.filled, frame) << "a frame is white inside, a shadow clear";
          if (frame) {
            EXPECT_EQ(style.fillColor, ui::colors::White);
          }
          break;
        }
        case Kind::Picture:
        case Kind::BorderedPicture: {
          const auto& image = static_cast<const ui::Image&>(c);
          EXPECT_EQ(image.GetBorder(),
                    row.kind == Kind::BorderedPicture ? ui::Image::Border::FlatLine : ui::Image::Border::None);
          EXPECT_FALSE(image.Picture().empty());
          EXPECT_TRUE(pictures.insert(image.Picture()).second) << "each picture of a screen is its own";
          break;
        }
      }
    }
  }
}

}  // namespace
