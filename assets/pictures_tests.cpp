// The committed pictures must be exactly what the tour's windows expect
// (size, depth, palette, no compression), and drawing them again must give
// the same bytes, so that nobody edits a picture by hand and loses it on the
// next redraw. The boxes' places are fixed, so the pictures are drawn to fit
// them: no box may leave part of a text showing beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pictures.h"
#include "screens/views.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Colours { Standard, Muted, MutedCalendar };

struct Expected {
  const char* name;
  int width;
  int height;
  int bits;
  Colours palette;
};

// Every picture of the tour, as the windows lay them out.
const Expected kPictures[] = {
    {"WelcomeIllustration", 145, 278, 4, Colours::Standard},
    {"GetContactsImage", 399, 276, 4, Colours::Standard},
    {"ContactMenuPopup", 399, 276, 4, Colours::Standard},
    {"ImportPopupMenu", 399, 276, 4, Colours::Standard},
    {"SynchMenuPopup", 399, 276, 4, Colours::Standard},
    {"ContactsBackground", 147, 19, 8, Colours::Standard},
    {"LookUpImage", 399, 276, 4, Colours::Standard},
    {"LookUpDialogImage", 390, 149, 4, Colours::Standard},
    {"SchedulingImage", 399, 276, 4, Colours::Standard},
    {"SchedulingDialog", 399, 276, 4, Colours::Standard},
    {"CalendarMenuImage", 399, 276, 4, Colours::Muted},
    {"DailyCalendar", 389, 259, 4, Colours::MutedCalendar},
    {"LetterMenuImage", 399, 276, 4, Colours::Standard},
    {"LetterImage", 399, 276, 4, Colours::Standard},
    {"ReportsMenu", 399, 276, 4, Colours::Muted},
    {"ReportsSample", 399, 276, 4, Colours::Muted},
    {"PrintMenu", 399, 276, 4, Colours::Standard},
    {"AddressBook", 399, 276, 4, Colours::Standard},
    {"GroupsMenu", 399, 276, 4, Colours::Standard},
    {"GroupWindow", 399, 276, 4, Colours::Standard},
    {"EmailMenu", 399, 276, 4, Colours::Standard},
    {"EmailWindow", 378, 277, 4, Colours::Standard},
    {"HelpMenu", 399, 276, 4, Colours::Standard},
    {"HelpTopics", 399, 276, 4, Colours::Standard},
};

using Rgb = std::array<int, 3>;

// Written out here rather than taken from the drawing code, so that a slip
// there cannot hide itself.
std::array<Rgb, 16> PaletteOf(Colours kind) {
  std::array<Rgb, 16> p = {{{0, 0, 0},
                            {128, 0, 0},
                            {0, 128, 0},
                            {128, 128, 0},
                            {0, 0, 128},
                            {128, 0, 128},
                            {0, 128, 128},
                            {192, 192, 192},
                            {128, 128, 128},
                            {255, 0, 0},
                            {0, 255, 0},
                            {255, 255, 0},
                            {0, 0, 255},
                            {255, 0, 255},
                            {0, 255, 255},
                            {255, 255, 255}}};
  if (kind != Colours::Standard) {
    p[0] = {128, 128, 128};
    p[4] = {128, 128, 128};
  }
  if (kind == Colours::MutedCalendar) {
    p[9] = {255, 128, 128};
    p[12] = {128, 128, 128};
  }
  return p;
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
         std::uint32_t(b.at(at + 3)) << 24;
}
std::uint16_t U16(const Bytes& b, std::size_t at) { return std::uint16_t(b.at(at) | b.at(at + 1) << 8); }

const std::filesystem::path kAssets = WANDREL_ASSETS_DIR;

TEST(Pictures, EveryCommittedBitmapHasItsSizeDepthAndPalette) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.name);
    const Bytes b = ReadFile(kAssets / (std::string(e.name) + ".bmp"));
    ASSERT_GE(b.size(), 14u + 40u + 64u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    const std::uint32_t colours = U32(b, 14 + 32) == 0 ? (1u << e.bits) : U32(b, 14 + 32);
    EXPECT_EQ(colours, 16u);
    EXPECT_EQ(U32(b, 10), 14u + 40u + 4u * colours);  // pixels right after the palette
    EXPECT_EQ(U32(b, 14), 40u);                       // BITMAPINFOHEADER
    EXPECT_EQ(int(U32(b, 18)), e.width);
    EXPECT_EQ(int(U32(b, 22)), e.height);  // positive: bottom row first
    EXPECT_EQ(U16(b, 26), 1);
    EXPECT_EQ(U16(b, 28), e.bits);
    EXPECT_EQ(U32(b, 30), 0u);  // BI_RGB, uncompressed
    const std::size_t rowBytes = std::size_t((e.width * e.bits + 31) / 32 * 4);
    EXPECT_EQ(b.size(), U32(b, 10) + rowBytes * std::size_t(e.height));
    const auto palette = PaletteOf(e.palette);
    for (std::size_t i = 0; i < 16; ++i) {
      const std::size_t at = 54 + 4 * i;
      EXPECT_EQ((Rgb{b[at + 2], b[at + 1], b[at]}), palette[i]) << "palette entry " << i;
    }
  }
}

TEST(Pictures, NoOtherBitmapLiesInTheFolder) {
  std::set<std::string> expected;
  for (const Expected& e : kPictures) expected.insert(std::string(e.name) + ".bmp");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets)) {
    if (entry.path().extension() == ".bmp") found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, expected);
}

TEST(Pictures, BackgroundStripIsPlainLightGrey) {
  const Bytes b = ReadFile(kAssets / "ContactsBackground.bmp");
  ASSERT_GT(b.size(), 118u);
  const auto palette = PaletteOf(Colours::Standard);
  const std::size_t rowBytes = (147 + 3) / 4 * 4;
  for (int y = 0; y < 19; ++y) {
    for (int x = 0; x < 147; ++x) {
      const std::uint8_t index = b[118 + std::size_t(y) * rowBytes + std::size_t(x)];
      ASSERT_LT(index, 16);
      ASSERT_EQ(palette[index], (Rgb{192, 192, 192})) << x << "," << y;
    }
  }
}

TEST(Pictures, WelcomeIllustrationStandsOnLightGrey) {
  const Bytes b = ReadFile(kAssets / "WelcomeIllustration.bmp");
  ASSERT_GT(b.size(), 118u);
  // The top row (stored last) is sky: light grey, index 7, at both ends.
  const std::size_t rowBytes = (145 * 4 + 31) / 32 * 4;
  const std::size_t top = 118 + rowBytes * 277;
  EXPECT_EQ(b[top] >> 4, 7);
  EXPECT_EQ(b[top + 72] >> 4, 7);
}

TEST(Pictures, IconHoldsA32And16PixelImageOfSixteenColours) {
  const Bytes b = ReadFile(kAssets / "wandrel.ico");
  ASSERT_GE(b.size(), 6u);
  EXPECT_EQ(U16(b, 0), 0);
  EXPECT_EQ(U16(b, 2), 1);  // an icon, not a cursor
  const int count = U16(b, 4);
  std::set<int> sizes;
  for (int i = 0; i < count; ++i) {
    const std::size_t e = 6 + 16 * std::size_t(i);
    const int w = b.at(e), h = b.at(e + 1);
    SCOPED_TRACE(w);
    EXPECT_EQ(w, h);
    EXPECT_EQ(b.at(e + 2), 16);  // colours
    EXPECT_EQ(U16(b, e + 6), 4);
    const std::uint32_t size = U32(b, e + 8), at = U32(b, e + 12);
    ASSERT_LE(std::size_t(at) + size, b.size());
    EXPECT_EQ(U32(b, at), 40u);
    EXPECT_EQ(int(U32(b, at + 4)), w);
    EXPECT_EQ(int(U32(b, at + 8)), 2 * h);  // image and mask
    EXPECT_EQ(U16(b, at + 14), 4);
    EXPECT_EQ(U32(b, at + 16), 0u);
    const std::size_t xorBytes = std::size_t((w * 4 + 31) / 32 * 4 * h);
    const std::size_t andBytes = std::size_t((w + 31) / 32 * 4 * h);
    EXPECT_EQ(size, 40 + 64 + xorBytes + andBytes);
    sizes.insert(w);
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 32}));
}

TEST(Pictures, DrawingAgainGivesTheCommittedBytes) {
  const pictures::Fonts fonts(WANDREL_FONTS_DIR);
  const auto drawn = pictures::DrawPictures(fonts);
  const auto icon = pictures::DrawIconImages();
  const auto files = pictures::EncodeAssets(drawn, icon);
  EXPECT_EQ(files.size(), std::size(kPictures) + 1);
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const Bytes committed = ReadFile(kAssets / f.name);
    EXPECT_EQ(committed.size(), f.bytes.size());
    EXPECT_TRUE(committed == f.bytes) << "run the redraw_pictures target and commit the result";
  }
}

// The checks below trust the canvas to know how much of each text shows:
// the clip in force cuts its cell, paint over one end shortens it and paint
// over all of it removes it. Of each word it knows whether its letters show
// whole, in part or not at all, whatever hid them: the clip, paint of
// another colour or of the text's own, or a shape that cairo filled; a
// text's own underlined access key hides none of them.
TEST(Pictures, CanvasRecordsEachTextAsFarAsItShows) {
  const pictures::Fonts fonts(WANDREL_FONTS_DIR);
  const pictures::Font& sans = fonts.Sans();
  const int w = sans.Width("Orvel"), h = sans.Height();
  pictures::Canvas c(300, 140, pictures::LightGrey);
  c.Text(sans, 10, 10, "whole", pictures::Black);
  c.Clip(0, 0, 300, 35);
  c.Text(sans, 10, 30, "clipped", pictures::Black);
  c.Unclip();
  c.Text(sans, 10, 60, "Orvel", pictures::Black);
  c.Fill(20, 55, 40, h + 10, pictures::LightGrey);
  c.Text(sans, 100, 10, "covered", pictures::Black);
  c.Fill(95, 5, 100, h + 10, pictures::White);
  c.Text(sans, 200, 60, "Orvel", pictures::Black);
  c.Fill(200, 60, 2, h, pictures::Red);
  const int second = 10 + sans.Width("menu over ");
  c.TextAccel(sans, 10, 90, "menu over words", 3, pictures::Black);
  c.Fill(second + 3, 85, 300, h + 10, pictures::Black);
  c.Text(sans, 10, 120, "a dot", pictures::Black);
  const double a = 10 + sans.Width("a");
  c.Polygon({{9, 110}, {a, 110}, {a, 140}, {9, 140}}, pictures::LightGrey);

  auto state = [](const pictures::DrawnWord& word) {
    int shows = 0;
    for (const pictures::Ink& ink : word.ink) shows += ink.shows ? 1 : 0;
    return word.text + (shows == 0 ? " none" : shows == int(word.ink.size()) ? " all" : " part");
  };
  std::vector<std::tuple<std::string, ui::Rect, std::vector<std::string>>> shown;
  for (const pictures::DrawnText& t : c.Texts()) {
    std::vector<std::string> words;
    for (const pictures::DrawnWord& word : t.words) words.push_back(state(word));
    shown.push_back({t.text, {t.x, t.y, t.w, t.h}, words});
  }
  const std::vector<std::tuple<std::string, ui::Rect, std::vector<std::string>>> expected = {
      {"whole", {10, 10, sans.Width("whole"), h}, {"whole all"}},
      {"clipped", {10, 30, sans.Width("clipped"), 5}, {"clipped part"}},
      {"Orvel", {10, 60, 10, h}, {"Orvel part"}},
      {"Orvel", {202, 60, w - 2, h}, {"Orvel part"}},
      {"menu over words", {10, 90, second + 3 - 10, h}, {"menu all", "over all", "words part"}},
      {"a dot", {10, 120, sans.Width("a dot"), h}, {"a none", "dot all"}}};
  EXPECT_EQ(shown, expected);
}

bool Within(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// One picture as a view of a topic screen shows it: its texts as drawn, the
// panel pixel of its top-left corner, and the shown controls above it.
struct ShownPicture {
  const screens::TopicScreen& screen;
  const ui::Image& image;
  std::vector<pictures::DrawnText> texts;
  ui::Point corner;
  std::vector<const ui::Control*> above;
};

// Every view of every screen, and each picture that it shows.
void ForEachShownPicture(const std::function<void(const ShownPicture&)>& check) {
  const pictures::Fonts fonts(WANDREL_FONTS_DIR);
  const auto drawn = pictures::DrawPictures(fonts);
  std::map<std::string, const pictures::Canvas*> byName;
  for (const auto& p : drawn) byName[p.name] = p.canvas.get();
  for (const screens::TopicInfo& topic : screens::Topics) {
    screens::VisitViews(topic.topic, [&](const screens::TopicScreen& screen, const screens::DetailView* detail) {
      const std::string view = std::string(topic.screen) + " " + (detail ? detail->value : "overview");
      bool textsSeen = false;
      std::vector<const ui::Control*> above;
      for (const auto& child : screen.PicturePanel.Children()) {
        if (!child->Visible()) continue;
        if (child->GetKind() == ui::Control::Kind::Image) {
          const auto& image = static_cast<const ui::Image&>(*child);
          const ShownPicture shown{screen, image, byName.at(image.Picture())->Texts(), pictures::PictureCorner(image),
                                   above};
          SCOPED_TRACE(view + ", " + image.Picture());
          textsSeen = textsSeen || !shown.texts.empty();
          check(shown);
        }
        above.push_back(child.get());
      }
      EXPECT_TRUE(textsSeen) << view << ": the drawing recorded no text";
    });
  }
}

// Every view of every screen, each picture it shows and each box over it,
// as the screens' own descriptions place them: a text of the picture lies
// either wholly clear of the box (frame and shadow with their borders) or
// wholly beneath it.
TEST(Pictures, NoBoxEdgeCutsThroughAText) {
  ForEachShownPicture([](const ShownPicture& shown) {
    std::vector<std::pair<std::string, ui::Rect>> boxes;
    for (const screens::Box& box : shown.screen.Description().boxes) {
      if (shown.screen.Named(box.label).Visible()) boxes.push_back({box.label, pictures::BoxPlace(shown.screen, box)});
    }
    EXPECT_FALSE(boxes.empty());
    for (const pictures::DrawnText& t : shown.texts) {
      const ui::Rect text{shown.corner.x + t.x, shown.corner.y + t.y, t.w, t.h};
      for (const auto& [label, outer] : boxes) {
        if (text.Overlaps(outer) && !Within(text, outer)) {
          ADD_FAILURE() << "\"" << t.text << "\" at " << text << " is cut by the edge of " << label << "'s box at "
                        << outer;
        }
      }
    }
  });
}

// Once a picture is drawn and the view's boxes lie over it, a text shows
// whole, not at all, or with whole words beside what covers it, as a menu
// leaves a window's texts beside it. What must not be left is a sliver: a
// strip of a row of letters, or a fragment of a word with no whole word
// beside it, which reads as dirt or as a word that is not there. Whatever
// covers it counts: a later drawing in the picture (a menu, the mouse
// pointer), the edge of what it was drawn in (a field, a page, the picture
// itself) or a box's text, frame or shadow.
TEST(Pictures, NoTextShowsOnlyASliverOfItself) {
  ForEachShownPicture([](const ShownPicture& shown) {
    for (const pictures::DrawnText& t : shown.texts) {
      bool wholeWord = false, cutWord = false;
      std::string strips;
      for (const pictures::DrawnWord& word : t.words) {
        // Of each column of the word's pixels: how many were total, how many show.
        std::map<int, std::pair<int, int>> columns;
        int total = 0, shows = 0;
        for (const pictures::Ink& ink : word.ink) {
          const ui::Point at{shown.corner.x + ink.x, shown.corner.y + ink.y};
          const bool covered = !ink.shows || std::any_of(shown.above.begin(), shown.above.end(),
                                                         [&](auto* c) { return pictures::Paints(*c, at); });
          ++total;
          ++columns[ink.x].first;
          if (covered) continue;
          ++shows;
          ++columns[ink.x].second;
        }
        if (shows == 0) continue;
        if (shows == total) {
          wholeWord = true;
          continue;
        }
        cutWord = true;
        for (const auto& [x, column] : columns) {
          if (column.second > 0 && column.second < column.first) {
            strips += " \"" + word.text + "\" at x = " + std::to_string(x);
            break;
          }
        }
      }
      if (!strips.empty()) {
        ADD_FAILURE() << "\"" << t.text << "\" shows a strip of its letters:" << strips;
      } else if (cutWord && !wholeWord) {
        ADD_FAILURE() << "\"" << t.text << "\" shows only a fragment of a word";
      }
    }
  });
}

}  // namespace
