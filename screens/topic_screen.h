#pragma once

#include <array>

#include "screens/topics.h"
#include "ui/form.h"

namespace tour {
class Tour;
}

namespace screens {

// What tells the ten topic screens' frames apart.
struct FrameFacts {
  Topic topic;
  const char* chooseLabel;  // the name of "Choose a topic:"
  const char* highlight;
  ui::Rect highlightPlace;
  bool highlightAtLoad;
  bool hasDefaultButton;
  const char* panel;
  bool panelAtLoad;
  bool statusAtLoad;
  const char* title;
  ui::Rect titlePlace;
  bool wideLabels;
  // Where the labels of rows 3 and 4 overlap, which one lies in front.
  bool row3InFront;
  std::array<const char*, TopicCount> buttons;
  enum class TabOrder { RowsThenClose, CloseBeforeLastRow, CloseFirst } tabOrder;
};

const FrameFacts& FrameOf(Topic topic);

// A topic screen: the topic list, "Close" and the picture panel that each
// screen fills with its own pictures and information boxes.
class TopicScreen : public ui::Form {
 public:
  TopicScreen(tour::Tour& tour, ui::Host& host, Topic topic);

  const FrameFacts& Facts() const { return facts_; }
  Topic GetTopic() const { return facts_.topic; }

  // The highlight comes first so that it is drawn over its row's label.
  ui::Shape& Highlight;
  ui::Label& ChooseLabel;
  ui::Button& Command11;  // "Close"
  ui::Panel& PicturePanel;
  std::array<ui::Button*, TopicCount> RowButtons{};  // row n at n - 1
  std::array<ui::Label*, TopicCount> RowLabels{};
  ui::Button& OwnButton() const { return *RowButtons[Row(facts_.topic) - 1]; }
  ui::Label& OwnLabel() const { return *RowLabels[Row(facts_.topic) - 1]; }

  // Set by the screen's layout, which places them among its own controls.
  ui::Label& StatusLine() const { return *returnStatus_; }
  ui::Label& TitleLabel() const { return *title_; }

  // What each screen adds to the tour's routines. Entering the screen: the
  // contacts screen's whole entry set, or on the other screens the first part
  // of it (the overview shown) and the rest (the detail hidden).
  virtual void EntrySet() {}
  virtual void EntryShowOverview() {}
  virtual void EntryHideDetail() {}
  // Switching to the detail view that a detail value names, and back.
  virtual void ShowDetailSet(const std::string& /*detailValue*/) {}
  virtual void HideOverviewSet() {}
  // The screen's overview routine.
  virtual void ShowOverview() {}

 protected:
  // Called by a screen's constructor in the order of its panel's layout.
  ui::Label& AddReturnStatus();
  ui::Label& AddTitle();

  tour::Tour& tour_;

 private:
  const FrameFacts& facts_;
  ui::Label* returnStatus_ = nullptr;
  ui::Label* title_ = nullptr;
};

// Information boxes: a text label over a red frame over a grey shadow.
ui::Label& AddBoxLabel(ui::Panel& panel, const char* name, ui::Rect place, bool visible, const char* caption,
                       bool opensDetail);
ui::Shape& AddBoxFrame(ui::Panel& panel, const char* name, ui::Rect place, bool visible);
ui::Shape& AddBoxShadow(ui::Panel& panel, const char* name, ui::Rect place, bool visible, int borderWidth = 7);

}  // namespace screens
