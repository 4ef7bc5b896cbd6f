#pragma once

// A topic screen written down as data: what its picture panel holds, in
// stacking order, and the step lists of its routines, each written out in
// the order the screen takes its steps. One class (TopicScreen) realises any
// description; the tour binds its clicks.

#include <string>
#include <vector>

#include "screens/topics.h"
#include "ui/geometry.h"

namespace screens {

inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

// One control of a picture panel. Box texts, frames and shadows are the
// three parts of an information box (see Box); the status line and the
// title belong to the frame shared by all topic screens, which gives their
// place and look, and appear here only to show where they lie in the stack.
struct PanelRow {
  enum class Kind { Title, StatusLine, BoxText, Frame, Shadow, Picture };
  Kind kind;
  std::string name{};
  ui::Rect place{};  // twips within the panel
  bool visible = false;
  std::string caption{};  // box texts
  int borderWidth = 0;    // frames and shadows, in pixels
  bool bordered = false;  // pictures: a flat one-pixel line around the picture
};

inline PanelRow Title() { return {.kind = PanelRow::Kind::Title}; }
inline PanelRow StatusLine() { return {.kind = PanelRow::Kind::StatusLine, .name = "ReturnStatus"}; }
inline PanelRow BoxText(std::string name, ui::Rect place, bool visible, std::string caption) {
  return {.kind = PanelRow::Kind::BoxText,
          .name = std::move(name),
          .place = place,
          .visible = visible,
          .caption = std::move(caption)};
}
inline PanelRow Frame(std::string name, ui::Rect place, bool visible) {
  return {.kind = PanelRow::Kind::Frame, .name = std::move(name), .place = place, .visible = visible, .borderWidth = 2};
}
inline PanelRow Shadow(std::string name, ui::Rect place, bool visible, int borderWidth = 7) {
  return {.kind = PanelRow::Kind::Shadow,
          .name = std::move(name),
          .place = place,
          .visible = visible,
          .borderWidth = borderWidth};
}
// A picture's control is named as its bitmap.
inline PanelRow Picture(std::string name, ui::Rect place, bool visible) {
  return {.kind = PanelRow::Kind::Picture, .name = std::move(name), .place = place, .visible = visible};
}
inline PanelRow BorderedPicture(std::string name, ui::Rect place, bool visible) {
  return {
      .kind = PanelRow::Kind::Picture, .name = std::move(name), .place = place, .visible = visible, .bordered = true};
}

// An information box: its text label over its frame over its shadow.
struct Box {
  std::string label;
  std::string frame;
  std::string shadow;
};

// One step of a routine. Names are those of the screen's controls, frame
// controls (the highlight, the picture panel) included.
struct Step {
  enum class Op { Show, Hide, StatusText, OuterWidth, CurrentPanel };
  Op op;
  std::vector<std::string> names{};  // Show and Hide, one step a name, in order
  std::string text{};                // StatusText, CurrentPanel
  float width = 0;                   // OuterWidth, twips
};
using Steps = std::vector<Step>;

inline Step Show(std::vector<std::string> names) { return {.op = Step::Op::Show, .names = std::move(names)}; }
inline Step Hide(std::vector<std::string> names) { return {.op = Step::Op::Hide, .names = std::move(names)}; }
// The caption of the status line.
inline Step StatusText(std::string text) { return {.op = Step::Op::StatusText, .text = std::move(text)}; }
inline Step OuterWidth(float twips) { return {.op = Step::Op::OuterWidth, .width = twips}; }
inline Step SetCurrentPanel(std::string value) { return {.op = Step::Op::CurrentPanel, .text = std::move(value)}; }

// A detail view: the value that names it, the overview box whose text opens
// it, and the screen's own steps of the detail switch. The switch itself
// adds the steps that every screen shares: the focus on the own row's button
// first where asked, the status line shown where asked, then its text.
struct DetailView {
  std::string value{};
  std::string box{};
  Steps steps{};
  // The box does nothing while CurrentPanel already holds the value.
  bool guarded = false;
  bool focusOwnRowFirst = false;
  bool showsStatusLine = false;
};

struct ScreenDescription {
  Topic topic;
  // Front to back: the first lies on top.
  std::vector<PanelRow> panel{};
  std::vector<Box> boxes{};
  // Entering the screen: the steps taken before the status line is set up,
  // those taken after it, and whether the overview routine comes last.
  Steps entry{};
  Steps entryAfterStatus{};
  bool entryEndsWithOverview = false;
  std::vector<DetailView> details{};
  // The overview routine, by its name, step by step.
  std::string overviewRoutine{};
  Steps overview{};
  // Controls whose click runs the overview routine; the picture panel among
  // them where its bare area goes back.
  std::vector<std::string> backClicks{};
};

const ScreenDescription& DescriptionOf(Topic topic);

}  // namespace screens
