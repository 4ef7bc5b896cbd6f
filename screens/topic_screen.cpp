/*
 * Builds one topic screen as a form from two sources. The first is the topic's row of Frames,
 * which holds what differs between the ten frames; the second is its ScreenDescription, which
 * lists the picture panel's controls and the steps that show each view. The constructor adds the
 * frame's controls, the ten row buttons and labels, the tab order and the panel rows. It then
 * indexes every control by name and checks each name the description uses, so a bad description
 * throws while the screen is built. Afterwards, Run carries out steps by name, and its
 * CurrentPanel step writes the string the caller passed by reference.
 */
#include "screens/topic_screen.h"

#include <algorithm>
#include <stdexcept>

#include "screens/common.h"

namespace screens {

namespace {

using TabOrder = FrameFacts::TabOrder;

// Row button names, on most screens and on the four whose names differ.
constexpr std::array<const char*, TopicCount> CommonButtons{
    "GetCommand",    "FindingCommand",  "SchedulingCommand", "CalendarCommand", "WritingCommand",
    "ReportCommand", "PrintingCommand", "GroupsCommand",     "EmailCommand",    "DataCommand"};
// Rows 1, 2 and 6 to 9 get fixed names, and the caller fills rows 3, 4, 5 and 10. The Scheduling
// row's call, for example, puts SchedulingCommand at row 3 and gethelp at row 10.
constexpr std::array<const char*, TopicCount> NumberedButtons(const char* row3, const char* row4, const char* row5,
                                                              const char* row10) {
  return {"GetCommand", "FindingCommand", row3, row4, row5, "Command5", "Command4", "Command9", "Command8", row10};
}
// Returns a copy with the 1-based row replaced, so calls nest: With(With(CommonButtons, 5, ...),
// 6, ...) changes rows 5 and 6 and keeps the other eight. The row must lie between 1 and
// TopicCount.
constexpr std::array<const char*, TopicCount> With(std::array<const char*, TopicCount> names, int row,
                                                   const char* name) {
  names[size_t(row - 1)] = name;
  return names;
}

// clang-format off
const std::array<FrameFacts, TopicCount> Frames{{
    {Topic::GetContacts, "ClickLabel", "GettingHighlight", {450, 900, 2415, 315}, false, true, "GetContactsPanel",
     false, true, "Label4", {180, 5430, 5730, 405}, true, true, CommonButtons, TabOrder::RowsThenClose},
    {Topic::LookUp, "Label11", "LookUpHighlight", {450, 1245, 2415, 330}, false, true, "LookUpPanel", true, false,
     "LookingHeader", {195, 5430, 5730, 420}, false, true,
     NumberedButtons("Command3", "Command7", "Command6", "Command10"), TabOrder::RowsThenClose},
    {Topic::Scheduling, "ClickatopicLabel", "SchedulingHighlight", {450, 1620, 2025, 315}, false, false,
     "SchedulingActivitiesPanel", true, false, "Label4", {180, 5430, 5730, 420}, false, true,
     NumberedButtons("SchedulingCommand", "Command7", "Command6", "gethelp"), TabOrder::RowsThenClose},
    {Topic::Calendar, "Label11", "CalendarPanelHighlight", {450, 1995, 2445, 315}, false, true, "SSPanel1", true,
     false, "Label4", {180, 5430, 5730, 420}, false, true,
     NumberedButtons("Command3", "CalendarPanelCommand", "Command6", "Command10"), TabOrder::RowsThenClose},
    {Topic::Writing, "Label11", "WritingPanelHighlight", {435, 2325, 1410, 330}, true, true, "WritingPanel", true,
     false, "WritingHeader", {195, 5430, 5730, 420}, false, true,
     NumberedButtons("Command3", "Command7", "WritingPanelCommand", "Command10"), TabOrder::RowsThenClose},
    {Topic::Reports, "ClickLabel", "GettingHighlight", {450, 2715, 1830, 315}, true, true, "SSPanel1", true, true,
     "Label4", {180, 5430, 5730, 405}, true, true,
     With(With(CommonButtons, 5, "WriteCommand"), 6, "ReportsCommand"), TabOrder::RowsThenClose},
    {Topic::Envelopes, "ClickLabel", "GettingHighlight", {450, 3075, 2370, 315}, true, true, "SSPanel1", true, false,
     "Label4", {180, 5430, 5730, 405}, true, true, With(CommonButtons, 7, "PrintCommand"),
     TabOrder::CloseBeforeLastRow},
    {Topic::Groups, "ClickLabel", "GettingHighlight", {450, 3435, 2475, 315}, true, true, "SSPanel1", true, true,
     "Label4", {180, 5430, 5730, 405}, true, false, CommonButtons, TabOrder::RowsThenClose},
    {Topic::Email, "ClickLabel", "GettingHighlight", {450, 3810, 2790, 315}, true, true, "SSPanel1", true, true,
     "Label4", {180, 5430, 5730, 405}, true, false, CommonButtons, TabOrder::RowsThenClose},
    {Topic::Help, "ClickLabel", "GettingHighlight", {450, 4155, 1365, 315}, true, true, "SSPanel1", true, true,
     "Label4", {180, 5430, 5730, 405}, true, false, With(CommonButtons, 10, "HelpCommand"), TabOrder::CloseFirst},
}};
// clang-format on

struct RowLabelFacts {
  const char* name;
  // The label's top in twips lies near its button's top but not always on it: row 2 is at 1275,
  // while its button is at 930 + 360 = 1290.
  int top;
  ui::Size wide;
  ui::Size narrow;
};

// clang-format off
constexpr std::array<RowLabelFacts, TopicCount> RowLabelTable{{
    {"GettingButtonLabel", 930, {2760, 255}, {2595, 255}},
    {"Label3", 1275, {2820, 375}, {2325, 285}},
    {"Label2", 1650, {2775, 375}, {2775, 270}},
    {"Label8", 2010, {2775, 285}, {2775, 285}},
    {"Label7", 2370, {2775, 255}, {2775, 255}},
    {"Label6", 2730, {2775, 255}, {2775, 255}},
    {"Label5", 3090, {2775, 255}, {2775, 255}},
    {"Label10", 3465, {2520, 255}, {2520, 255}},
    {"Label13", 3825, {2670, 255}, {2670, 255}},
    {"Label9", 4170, {2775, 255}, {2505, 255}},
}};
// clang-format on

// Four own-row labels are cut to their text's length.
ui::Size RowLabelSize(const FrameFacts& facts, int row) {
  const RowLabelFacts& label = RowLabelTable[size_t(row - 1)];
  // Only a screen's own row can take a fixed size, and only on four topics. The Calendar screen's
  // row 4 is 2400 by 285 whatever wideLabels says, while row 4 elsewhere takes the table's 2775 by
  // 285.
  if (row == Row(facts.topic)) {
    switch (facts.topic) {
      case Topic::Calendar: return {2400, 285};
      case Topic::Reports: return {1830, 255};
      case Topic::Envelopes: return {2250, 255};
      case Topic::Help: return {1230, 255};
      default: break;
    }
  }
  // Every other row follows wideLabels; row 2 on a narrow screen, for instance, is 2325 by 285
  // instead of 2820 by 375.
  return facts.wideLabels ? label.wide : label.narrow;
}

ui::Form::Layout TopicLayout(const FrameFacts& facts) {
  ui::Form::Layout layout;
  layout.caption = WindowCaption;
  // In twips; at 96 dpi, with 15 twips to a pixel, this is 632 by 395 pixels.
  layout.clientSize = {9480, 5925};
  // Never seen: every entry moves the screen before showing it.
  layout.clientOrigin = {0, 0};
  layout.keyPreview = true;
  if (facts.topic == Topic::GetContacts) layout.backPicture = "ContactsBackground";
  return layout;
}

ui::Label::Style RowLabelStyle(const ui::Font& font) {
  ui::Label::Style style;
  style.font = font;
  return style;
}

}  // namespace

// Indexes by the enum's integer value, so Frames must keep the Topic enum's order.
const FrameFacts& FrameOf(Topic topic) { return Frames[size_t(static_cast<int>(topic))]; }

// Members are initialised in the header's order, which puts the four frame controls before facts_.
// These initialisers therefore call FrameOf instead of reading facts_, which isn't yet bound.
TopicScreen::TopicScreen(ui::Host& host, const ScreenDescription& description, std::string& currentPanel)
    : ui::Form(host, Info(description.topic).screen, TopicLayout(FrameOf(description.topic))),
      Highlight(Add<ui::Shape>(FrameOf(description.topic).highlight, FrameOf(description.topic).highlightPlace,
                               FrameOf(description.topic).highlightAtLoad,
                               ui::Shape::Style{ui::colors::Red, 1, false, {}})),
      ChooseLabel(Add<ui::Label>(FrameOf(description.topic).chooseLabel, ui::Rect{210, 465, 1860, 255}, true,
                                 "Choose a topic:", RowLabelStyle(ui::fonts::LargeBold))),
      Command11(Add<ui::Button>("Command11", ui::Rect{1170, 5325, 990, 360}, true, "Close")),
      PicturePanel(Add<ui::Panel>(FrameOf(description.topic).panel, ui::Rect{3345, 0, 6585, 6060},
                                  FrameOf(description.topic).panelAtLoad)),
      facts_(FrameOf(description.topic)),
      description_(description),
      currentPanel_(currentPanel) {
  for (int row = 1; row <= TopicCount; ++row) {
    // Buttons are 210 twips square and 360 apart from 930, so row 10 is at 930 + 9 * 360 = 4170.
    // Row 1 of the Groups screen gets an empty caption; every other button gets a single space.
    const char* caption = facts_.topic == Topic::Groups && row == 1 ? "" : " ";
    RowButtons[size_t(row - 1)] = &Add<ui::Button>(facts_.buttons[size_t(row - 1)],
                                                   ui::Rect{210, 930 + 360 * (row - 1), 210, 210}, true, caption);
  }
  // Layout order decides which of two overlapping labels lies in front.
  std::array<int, TopicCount> labelOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The swap adds row 4's label before row 3's, giving the order 1, 2, 4, 3, 5 and so on. Each
  // label is still stored at its own row's index.
  if (!facts_.row3InFront) std::swap(labelOrder[2], labelOrder[3]);
  for (int row : labelOrder) {
    const RowLabelFacts& label = RowLabelTable[size_t(row - 1)];
    const ui::Size size = RowLabelSize(facts_, row);
    RowLabels[size_t(row - 1)] = &Add<ui::Label>(label.name, ui::Rect{500, label.top, size.width, size.height}, true,
                                                 Topics[size_t(row - 1)].caption, RowLabelStyle(ui::fonts::Large));
  }
  std::vector<ui::Button*> order(RowButtons.begin(), RowButtons.end());
  // RowsThenClose puts Close after row 10, CloseBeforeLastRow puts it between rows 9 and 10 (end()
  // - 1 points at row 10), and CloseFirst puts it before row 1.
  switch (facts_.tabOrder) {
    case TabOrder::RowsThenClose: order.push_back(&Command11); break;
    case TabOrder::CloseBeforeLastRow: order.insert(order.end() - 1, &Command11); break;
    case TabOrder::CloseFirst: order.insert(order.begin(), &Command11); break;
  }
  SetTabOrder(std::move(order));
  // The default button, where the facts ask for one, is always the screen's own row button; the
  // Scheduling facts ask for none.
  if (facts_.hasDefaultButton) SetDefaultButton(&OwnButton());

  for (const PanelRow& row : description_.panel) AddPanelRow(row);
  // The description must hold a title row and a status line row, because StatusLine() and
  // TitleLabel() dereference these pointers unchecked.
  if (!returnStatus_ || !title_) throw std::logic_error(Name() + ": the picture panel lacks its status line or title");
  // Indexing waits until every control, the panel's included, exists, and CheckDescription needs
  // the finished index.
  IndexControls(*this);
  CheckDescription();
}

void TopicScreen::AddPanelRow(const PanelRow& row) {
  using Kind = PanelRow::Kind;
  switch (row.kind) {
    case Kind::Title: {
      ui::Label::Style style = PanelText(ui::fonts::LargeBold);
      style.alignment = ui::Alignment::Center;
      // The title takes its name and place from the frame's facts and its text from the topic's
      // caption, not from the row.
      title_ = &PicturePanel.Add<ui::Label>(facts_.title, facts_.titlePlace, true, Info(facts_.topic).caption, style);
      return;
    }
    case Kind::StatusLine: {
      ui::Label::Style style = PanelText(ui::fonts::LargeBold);
      style.foreColor = ui::colors::Red;
      returnStatus_ = &PicturePanel.Add<ui::Label>(row.name, ui::Rect{135, 150, 4605, 285}, facts_.statusAtLoad,
                                                   status::AsLaidOut, style);
      return;
    }
    case Kind::BoxText: {
      ui::Label::Style style;
      style.font = ui::fonts::Small;
      style.foreColor = ui::colors::Black;
      style.backColor = ui::colors::White;
      style.opaque = true;
      // The text of a box that opens a detail view asks what lies behind it.
      const bool opensDetail = std::any_of(description_.details.begin(), description_.details.end(),
                                           [&](const DetailView& d) { return d.box == row.name; });
      style.pointer = opensDetail ? ui::MousePointer::ArrowQuestion : ui::MousePointer::Default;
      PicturePanel.Add<ui::Label>(row.name, row.place, row.visible, row.caption, style);
      return;
    }
    case Kind::Frame:
      PicturePanel.Add<ui::Shape>(row.name, row.place, row.visible,
                                  ui::Shape::Style{ui::colors::Red, row.borderWidth, true, ui::colors::White});
      return;
    case Kind::Shadow:
      PicturePanel.Add<ui::Shape>(row.name, row.place, row.visible,
                                  ui::Shape::Style{ui::colors::MidGrey, row.borderWidth, false, {}});
      return;
    case Kind::Picture:
      PicturePanel.Add<ui::Image>(row.name, row.place, row.visible, row.name,
                                  row.bordered ? ui::Image::Border::FlatLine : ui::Image::Border::None);
      return;
  }
}

void TopicScreen::IndexControls(const ui::Container& container) {
  for (const auto& child : container.Children()) {
    // emplace fails on a name already present, so names must be unique across the whole form,
    // panel contents included; a duplicate throws logic_error.
    if (!byName_.emplace(child->Name(), child.get()).second) {
      throw std::logic_error(Name() + ": two controls named " + child->Name());
    }
    if (auto* panel = dynamic_cast<const ui::Panel*>(child.get())) IndexControls(*panel);
  }
}

ui::Control& TopicScreen::Find(const std::string& name) const {
  const auto it = byName_.find(name);
  if (it == byName_.end()) throw std::out_of_range(Name() + " has no control named " + name);
  return *it->second;
}

void TopicScreen::CheckDescription() const {
  // Only looks names up, and stops at the first one that is missing or of the wrong kind, since
  // Find and Named throw.
  const auto check = [this](const Steps& steps) {
    for (const Step& step : steps) {
      for (const std::string& name : step.names) Find(name);
    }
  };
  check(description_.entry);
  check(description_.entryAfterStatus);
  check(description_.overview);
  for (const DetailView& detail : description_.details) {
    check(detail.steps);
    Named<ui::Label>(detail.box);
  }
  for (const Box& box : description_.boxes) {
    Named<ui::Label>(box.label);
    Named<ui::Shape>(box.frame);
    Named<ui::Shape>(box.shadow);
  }
  for (const std::string& name : description_.backClicks) {
    // A back-click name may be any control but a shape; listing DateTimeShape there, for example,
    // throws.
    if (Find(name).GetKind() == ui::Control::Kind::Shape) {
      throw std::logic_error(Name() + ": " + name + " is a shape, which takes no click");
    }
  }
}

// Steps take effect in order, so a later Show or Hide of the same name wins. Description steps
// were checked at construction. Other steps that use an unknown name throw out_of_range partway,
// with the earlier steps left applied.
void TopicScreen::Run(const Steps& steps) {
  for (const Step& step : steps) {
    switch (step.op) {
      case Step::Op::Show:
        for (const std::string& name : step.names) Find(name).Show();
        break;
      case Step::Op::Hide:
        for (const std::string& name : step.names) Find(name).Hide();
        break;
      case Step::Op::StatusText: StatusLine().SetCaption(step.text); break;
      case Step::Op::OuterWidth: SetWidth(step.width); break;
      // The only write to the caller's CurrentPanel string, made through the reference taken at
      // construction.
      case Step::Op::CurrentPanel: currentPanel_ = step.text; break;
    }
  }
}

}  // namespace screens
