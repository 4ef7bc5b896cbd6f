/*
 * Checks the ui library's input and layout rules through a HeadlessHost: which control a point
 * lands on, when a press and a release make a click, double-clicks, focus and tab order, Enter and
 * Space on buttons, key preview, word wrapping, twip-to-pixel rounding and form frame sizes.
 * Fixture builds one form whose controls overlap and points each clickable control's OnClick at a
 * recorder, so most tests compare the list of names clicked. Points given to a form are in its
 * client twips; points given to a panel are relative to that panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/keys.h"
#include "ui/text.h"

namespace {

using ui::Button;
using ui::Control;
using ui::Form;
using ui::Image;
using ui::Label;
using ui::Panel;
using ui::Point;
using ui::Rect;
using ui::Shape;

// Every test window is captioned "Test"; with keyPreview off, the form's OnKeyDown is never
// called, as the KeyPreview test shows.
Form::Layout Window(ui::Size client, Point origin = {0, 0}, bool keyPreview = false) {
  Form::Layout layout;
  layout.caption = "Test";
  layout.clientSize = client;
  layout.clientOrigin = origin;
  layout.keyPreview = keyPreview;
  return layout;
}

// A small window with one of everything, laid out so that they overlap:
//   a button over a panel, a label over a shape over a picture on the panel,
//   and a label straight on the window.
struct Fixture : ::testing::Test {
  ui::HeadlessHost host;
  // The client area is 3000 by 2000 twips; the panel below, 3000 wide from x 500 and 2100 high
  // from y 0, runs past its right and bottom edges.
  Form form{host, "Test", Window({3000, 2000}, {1500, 1500})};
  // Ok spans x 100 to 700, so its right part overlaps the panel, which starts at x 500.
  Button& ok = form.Add<Button>("Ok", Rect{100, 100, 600, 300}, true, "OK");
  Button& cancel = form.Add<Button>("Cancel", Rect{100, 500, 600, 300}, true, "Cancel");
  Panel& panel = form.Add<Panel>("Panel", Rect{500, 0, 3000, 2100}, true);
  // Children of one container lie in the order added, with the first on top: the label covers the
  // frame shape, which covers the picture. All three are placed relative to the panel.
  Label& boxLabel = panel.Add<Label>("BoxLabel", Rect{300, 300, 600, 300}, true, "text", Label::Style{});
  Shape& boxFrame = panel.Add<Shape>("BoxFrame", Rect{200, 200, 800, 500}, true, Shape::Style{});
  Image& picture = panel.Add<Image>("Picture", Rect{0, 0, 1500, 1500}, true, "Pic");
  // Plain gets no handler in SetUp, so a click on it records nothing.
  Label& plain = form.Add<Label>("Plain", Rect{0, 1000, 400, 300}, true, "plain", Label::Style{});
  Button& third = form.Add<Button>("Third", Rect{0, 1500, 300, 300}, true, "3");

  // Names of the controls whose OnClick ran, in order.
  std::vector<std::string> clicks;

  void SetUp() override {
    // Plain and BoxFrame are left out; c is captured by value so that each handler records its own
    // control.
    for (Control* c : std::initializer_list<Control*>{&ok, &cancel, &panel, &boxLabel, &picture, &third}) {
      c->OnClick = [this, c] { clicks.push_back(c->Name()); };
    }
    // The panel and labels are not in the tab order; only these three buttons take Tab steps.
    form.SetTabOrder({&ok, &cancel, &third});
  }
};

TEST_F(Fixture, HitTestFollowsStackingAndSkipsShapes) {
  // At (750, 250) the panel-relative point is (250, 250): left of BoxLabel's x 300, inside
  // BoxFrame's 200 to 1000 but shapes are skipped, and inside Picture's 0 to 1500. At (50, 50)
  // nothing begins, since Ok starts at 100 and the panel at 500.
  struct Case {
    Point at;  // window client twips
    const char* expected;
  } cases[] = {
      {{600, 200}, "Ok"},        // a button lies in front of the panel it overlaps
      {{850, 350}, "BoxLabel"},  // panel (500,0) + label (300,300)
      {{750, 250}, "Picture"},   // on the frame shape, outside the label: the picture beneath
      {{2500, 1800}, "Panel"},   // nothing on the panel there
      {{200, 1100}, "Plain"},    // a label without a handler still takes the point
      {{50, 50}, nullptr},       // the window's own area
  };
  for (const auto& c : cases) {
    Control* hit = form.HitTest(c.at);
    if (c.expected) {
      // ASSERT ends the case on a null hit before hit->Name() is read.
      ASSERT_NE(hit, nullptr) << "at " << c.at;
      EXPECT_EQ(hit->Name(), c.expected) << "at " << c.at;
    } else {
      EXPECT_EQ(hit, nullptr) << "at " << c.at;
    }
  }
}

TEST_F(Fixture, HiddenControlsTakeNoClick) {
  // With both hidden, (850, 350) on the panel is (350, 350), where only the frame shape remains,
  // so the panel itself takes the click; with Ok hidden too, (600, 200) also falls on the bare
  // panel.
  boxLabel.Hide();
  picture.Hide();
  form.ClickAt({850, 350});
  ok.Hide();
  form.ClickAt({600, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Panel", "Panel"}));
}

TEST_F(Fixture, LabelWithoutHandlerSwallowsItsClick) {
  // Plain takes the point as a label, so the click stops there and nothing behind it is clicked.
  form.ClickAt({200, 1100});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Fixture, ClickNeedsPressAndReleaseOnOneControl) {
  // Pressed on BoxLabel and released on the bare panel: two controls, so there is no click.
  form.MouseDown({850, 350});
  form.MouseUp({2500, 1800});
  EXPECT_TRUE(clicks.empty());
  // (860, 360) is still within BoxLabel: panel-relative (360, 360) lies inside 300 to 900 by 300
  // to 600.
  form.MouseDown({850, 350});
  form.MouseUp({860, 360});
  EXPECT_EQ(clicks, std::vector<std::string>{"BoxLabel"});
  // A press on a container's own area counts only if it is released within
  // that container too.
  panel.MouseDown({2000, 1800});
  // Panel-relative (2000, 1990) lies inside the panel's 3000 by 2100, so this pair clicks the
  // panel; the release at (2000, 5000) below it does not.
  panel.MouseUp({2000, 1990});
  panel.MouseDown({2000, 1800});
  panel.MouseUp({2000, 5000});
  // On the form's own area, a release outside the client area adds no click, as the expected list
  // shows.
  form.MouseDown({50, 50});
  form.MouseUp({-100, 50});
  EXPECT_EQ(clicks, (std::vector<std::string>{"BoxLabel", "Panel"}));
}

TEST_F(Fixture, ADoubleClickIsOneClickExceptOnAPushButton) {
  form.Show();
  struct Case {
    Point at;
    std::vector<std::string> expected;
  } cases[] = {
      {{850, 350}, {"BoxLabel"}},  // a label
      {{750, 250}, {"Picture"}},   // a picture, through the frame shape over it
      {{2500, 1800}, {"Panel"}},   // the bare panel
      {{200, 1100}, {}},           // a label without a handler
      {{50, 50}, {}},              // the window's own area
      {{600, 200}, {"Ok", "Ok"}},  // a push button takes each press
  };
  for (const auto& c : cases) {
    clicks.clear();
    // Each case expects one click for a handled control and two for the push button, which matches
    // Container::MouseDoubleClick keeping only a button's second press.
    EXPECT_TRUE(host.DoubleClickAt(form, c.at));
    EXPECT_EQ(clicks, c.expected) << "at " << c.at;
  }
}

TEST(DoubleClick, TheSecondPressIsADoubleClickOnlyInTheWindowOfTheFirst) {
  ui::HeadlessHost host;
  Form first(host, "First", Window({3000, 2000}, {1500, 1500}));
  Form second(host, "Second", Window({3000, 2000}, {1500, 1500}));
  Label& away = first.Add<Label>("Away", Rect{0, 0, 600, 300}, true, "", Label::Style{});
  Panel& panel = first.Add<Panel>("Panel", Rect{1000, 0, 2000, 2000}, true);
  Label& onPanel = panel.Add<Label>("OnPanel", Rect{0, 0, 600, 300}, true, "", Label::Style{});
  // Beneath sits at the same form point as OnPanel (the panel is at x 1000 and the label at its
  // origin), but it lies behind the panel's window, so it is reached only once the panel is
  // hidden.
  Label& beneath = first.Add<Label>("Beneath", Rect{1000, 0, 600, 300}, true, "", Label::Style{});
  // The two forms share client origin and size, so There lies on the same screen spot as Away.
  Label& there = second.Add<Label>("There", Rect{0, 0, 600, 300}, true, "", Label::Style{});
  std::vector<std::string> clicks;
  away.OnClick = [&] {
    clicks.push_back("Away");
    second.Show();
    first.Hide();
  };
  onPanel.OnClick = [&] {
    clicks.push_back("OnPanel");
    panel.Hide();
  };
  beneath.OnClick = [&] { clicks.push_back("Beneath"); };
  there.OnClick = [&] { clicks.push_back("There"); };

  first.Show();
  host.DoubleClick(onPanel);
  EXPECT_EQ(clicks, (std::vector<std::string>{"OnPanel", "Beneath"}))
      << "with the panel gone the second press lands in the window's own area: a plain press";
  clicks.clear();
  // Away's handler swaps the windows before the second press arrives.
  host.DoubleClick(away);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Away", "There"}))
      << "the window shown in its place at the first click takes the second press as a plain one";
}

TEST_F(Fixture, ClickingAButtonMovesTheFocusToIt) {
  form.Show();
  EXPECT_EQ(form.Focused(), &ok) << "the first of the tab order takes the focus when first shown";
  // Button::Click takes the focus before its handler runs.
  host.Click(cancel);
  EXPECT_EQ(form.Focused(), &cancel);
  EXPECT_EQ(clicks, std::vector<std::string>{"Cancel"});
}

TEST_F(Fixture, TabFollowsTheTabOrderBothWaysAndSkipsHiddenButtons) {
  form.Show();
  host.Key(ui::keys::Tab);
  EXPECT_EQ(form.Focused(), &cancel);
  host.Key(ui::keys::Tab);
  EXPECT_EQ(form.Focused(), &third);
  host.Key(ui::keys::Tab);
  EXPECT_EQ(form.Focused(), &ok) << "wraps around";
  host.Key(ui::keys::Tab, ui::shift::Shift);
  EXPECT_EQ(form.Focused(), &third);
  cancel.Hide();
  // With Cancel hidden, the order back from Third runs to Ok and then wraps round to Third.
  host.Key(ui::keys::Tab, ui::shift::Shift);
  host.Key(ui::keys::Tab, ui::shift::Shift);
  EXPECT_EQ(form.Focused(), &third) << "two steps back over a hidden button come round again";
  // Tab only moves the focus; no button is pressed.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Fixture, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  form.SetDefaultButton(&third);
  form.Show();
  host.Key(ui::keys::Tab);  // focus on Cancel
  host.Key(ui::keys::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"Cancel"}) << "a focused push button stands in for the default";
  EXPECT_EQ(form.Focused(), &cancel) << "Enter leaves the focus where it was";
  cancel.Hide();
  host.Key(ui::keys::Enter);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cancel", "Third"})) << "no visible focused button: the default acts";
  // Cancel, shown again, still holds the focus, so Space reaches it.
  cancel.Show();
  host.Key(ui::keys::Space);
  EXPECT_EQ(clicks.back(), "Cancel") << "Space presses the focused button";
}

TEST_F(Fixture, SpacePressesOnReleaseOnceAndNotAfterTheFocusMovedOrEsc) {
  form.Show();
  // Each case presses Space on Ok with the given shift keys, does something while the key is held,
  // then releases it; expected lists every click recorded in the case, including any made
  // meanwhile.
  struct Case {
    const char* what;
    int shift;  // with Space pressed
    std::function<void()> meanwhile;
    std::vector<std::string> expected;
  } cases[] = {
      {"held",
       ui::shift::None,
       [&] {
         // A second key-down while the key is held still ends in a single click.
         host.KeyDown(ui::keys::Space);
         host.KeyDown(ui::keys::Space);
       },
       {"Ok"}},
      {"with Shift and Ctrl", ui::shift::Shift | ui::shift::Ctrl, [] {}, {"Ok"}},
      {"with Alt, the window menu's key", ui::shift::Alt, [] {}, {}},
      {"Esc", ui::shift::None, [&] { host.KeyDown(ui::keys::Escape); }, {}},
      {"Tab", ui::shift::None, [&] { host.KeyDown(ui::keys::Tab); }, {}},
      {"another button clicked", ui::shift::None, [&] { host.Click(cancel); }, {"Cancel"}},
      {"the keyboard taken by another program", ui::shift::None, [&] { form.CancelKeyPress(); }, {}},
      {"the window hidden and shown again",
       ui::shift::None,
       [&] {
         form.Hide();
         form.Show();
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from focus on Ok with an empty record, whatever the last case left.
    ok.SetFocus();
    clicks.clear();
    host.KeyDown(ui::keys::Space, c.shift);
    EXPECT_EQ(ok.Pushed(), c.shift != ui::shift::Alt) << "drawn pushed in while the key is down";
    c.meanwhile();
    // Only Ok is counted, since one case clicks Cancel during this step.
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "Ok"), 0) << "the button waits for the key to come up";
    host.KeyUp(ui::keys::Space);
    EXPECT_EQ(clicks, c.expected);
    // Whatever happened meanwhile, the release leaves Ok drawn up.
    EXPECT_FALSE(ok.Pushed());
  }
  clicks.clear();
  host.KeyUp(ui::keys::Space);
  EXPECT_TRUE(clicks.empty()) << "a release without a press presses nothing";
}

TEST(KeyPreview, TheFormSeesKeysFirstAndMayStopThem) {
  ui::HeadlessHost host;
  // With keyPreview on, the form's OnKeyDown runs for keys that also reach the focused button.
  Form form(host, "P", Window({3000, 2000}, {0, 0}, true));
  Button& a = form.Add<Button>("A", Rect{0, 0, 300, 300}, true, "a");
  Button& b = form.Add<Button>("B", Rect{0, 400, 300, 300}, true, "b");
  form.SetTabOrder({&a, &b});
  std::vector<std::pair<int, int>> seen;
  form.OnKeyDown = [&](int key, int shift) {
    seen.emplace_back(key, shift);
    // Escape ends the host; keys sent after that return false.
    if (key == ui::keys::Escape) host.EndProgram();
  };
  form.Show();
  host.Key(ui::keys::Tab);
  EXPECT_EQ(form.Focused(), &b) << "a previewed key still reaches the focused control";
  host.Key(ui::keys::Escape, ui::shift::Ctrl);
  EXPECT_TRUE(host.Ended());
  EXPECT_FALSE(host.Key(ui::keys::Tab)) << "nothing is handled after the end";
  // Key with no shift argument reports 0; only keys delivered before the end are recorded.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{ui::keys::Tab, 0}, {ui::keys::Escape, ui::shift::Ctrl}}));

  // Without key preview the form's handler never runs.
  ui::HeadlessHost host2;
  Form plain(host2, "Q", Window({3000, 2000}));
  bool called = false;
  plain.OnKeyDown = [&](int, int) { called = true; };
  plain.Show();
  host2.Key(ui::keys::Escape);
  EXPECT_FALSE(called);
}

TEST(WrapWords, EachLineAsLongAsFitsWithoutItsClosingBlank) {
  // One unit a character, so that widths can be counted on the fingers.
  const auto measure = [](std::string_view s) { return int(s.size()); };
  using Lines = std::vector<std::string>;
  // At width 21, "Set an alarm to remind" is 22 units and no longer fits, so "remind" moves down:
  // "Set an alarm to" (15) and "remind you" (10).
  struct Case {
    const char* text;
    int width;
    Lines lines;
  } cases[] = {
      {"Set an alarm to remind you", 22, {"Set an alarm to remind", "you"}},  // a line that fits exactly
      {"Set an alarm to remind you", 21, {"Set an alarm to", "remind you"}},
      {"Help. ", 5, {"Help."}},                                   // a closing blank takes no room
      {"a extraordinarily b", 4, {"a", "extraordinarily", "b"}},  // a long word keeps a line to itself
      {"", 10, {}},
  };
  // An empty text gives no lines, not one empty line.
  for (const Case& c : cases) {
    EXPECT_EQ(ui::WrapWords(c.text, c.width, measure), c.lines) << '"' << c.text << "\" in " << c.width;
  }
}

TEST(Units, TwipsAndPixels) {
  // 96 pixels an inch at 1440 twips an inch gives 15 twips a pixel.
  const ui::Units at96(96);
  EXPECT_FLOAT_EQ(at96.TwipsPerPixel(), 15.0f);
  EXPECT_EQ(at96.ToPixels(9600.0), 640);
  EXPECT_EQ(at96.ToPixels(-2205.0), -147);
  EXPECT_EQ(at96.ToPixels(7.5), 1) << "halves go away from zero";
  EXPECT_EQ(at96.ToPixels(-7.5), -1);
  // 2916 / 15 = 194.4, rounded to 194.
  EXPECT_EQ(at96.ToPixels(2916.0), 194);
  // Edges are rounded, so neighbours stay neighbours.
  EXPECT_EQ(at96.ToPixels(Rect{2916, 2076, 2832, 528}), (Rect{194, 138, 189, 36}));
  // For a rect the right and bottom edges are rounded and then the size is taken. Above, the
  // bottom 2076 + 528 = 2604 is 173.6, so the height is 174 − 138 = 36, where rounding 528 alone
  // would give 35. Here the right edge 2145 / 15 = 143, less −2, gives a width of 145.
  EXPECT_EQ(at96.ToPixels(Rect{-30, 180, 2175, 4170}), (Rect{-2, 12, 145, 278}));
  const ui::Units at120(120);
  EXPECT_FLOAT_EQ(at120.TwipsPerPixel(), 12.0f);
  // 1440 / 120 = 12 twips a pixel, and 9600 / 12 = 800.
  EXPECT_EQ(at120.ToPixels(9600.0), 800);
}

TEST(FormGeometry, OuterSizeIsClientPlusFrameAndTheStoredPlaceIsTheClients) {
  ui::HeadlessHost host;
  // The frame thickness in pixels for left, top, right and bottom; at 15 twips a pixel that is 60,
  // 450, 60 and 60 twips.
  host.frame = {4, 30, 4, 4};
  Form form(host, "G", Window({7065, 4290}, {2895, 2325}));
  // Left is 2895 − 60 = 2835: the layout's origin is the client area's, and the frame lies outside
  // it.
  EXPECT_FLOAT_EQ(form.Left(), 2895 - 4 * 15);
  EXPECT_FLOAT_EQ(form.Top(), 2325 - 30 * 15);
  EXPECT_FLOAT_EQ(form.Width(), 7065 + 8 * 15);
  EXPECT_FLOAT_EQ(form.Height(), 4290 + 34 * 15);
  form.SetWidth(9600);
  // SetWidth sets the outer width, so the client gets 9600 − 120 = 9480.
  EXPECT_EQ(form.ClientSize(), (ui::Size{9600 - 120, 4290}));
  EXPECT_FLOAT_EQ(form.Height(), 4290 + 34 * 15) << "the height never follows the width";
}

}  // namespace
