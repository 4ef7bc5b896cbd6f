#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "screens/description.h"
#include "screens/topics.h"
#include "ui/form.h"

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

// A topic screen: the topic list, "Close" and the picture panel, filled as
// its description says. Its controls are found by name; a name that the
// description uses but the screen lacks stops the screen from being built.
class TopicScreen : public ui::Form {
 public:
  // The screen writes CurrentPanel, the tour's state, where a routine of its
  // own says so.
  TopicScreen(ui::Host& host, const ScreenDescription& description, std::string& currentPanel);

  const FrameFacts& Facts() const { return facts_; }
  const ScreenDescription& Description() const { return description_; }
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
  ui::Label& StatusLine() const { return *returnStatus_; }
  ui::Label& TitleLabel() const { return *title_; }

  // Any control of the screen, the frame's included, by its name.
  template <class T = ui::Control>
  T& Named(const std::string& name) const {
    if (auto* control = dynamic_cast<T*>(&Find(name))) return *control;
    throw std::logic_error(Name() + ": " + name + " is not of the kind its use asks for");
  }

  // Takes the steps in order.
  void Run(const Steps& steps);
  // The screen's overview routine.
  void ShowOverview() { Run(description_.overview); }

 private:
  void AddPanelRow(const PanelRow& row);
  void IndexControls(const ui::Container& container);
  ui::Control& Find(const std::string& name) const;
  void CheckDescription() const;

  const FrameFacts& facts_;
  const ScreenDescription& description_;
  std::string& currentPanel_;
  ui::Label* returnStatus_ = nullptr;
  ui::Label* title_ = nullptr;
  std::unordered_map<std::string, ui::Control*> byName_;
};

}  // namespace screens
