#pragma once

#include <array>
#include <memory>
#include <string>

#include "screens/topics.h"
#include "ui/form.h"

namespace screens {
class Cover;
class TopicScreen;
}  // namespace screens

namespace tour {

// The whole state of one run of the tour: its two values and its screens.
// Screens come into being, hidden, the first time anything refers to them,
// and stay until the program ends.
class Tour {
 public:
  explicit Tour(ui::Host& host);
  ~Tour();
  Tour(const Tour&) = delete;
  Tour& operator=(const Tour&) = delete;

  std::string CurrentPanel;
  bool StartedFromSetupWizard = false;

  // The program's entry: reads the argument text and shows the first screen.
  void Main();
  // Brings up the topic screen that CurrentPanel names at the place given
  // as two decimal texts.
  void ShowCurrentPanel(const std::string& left, const std::string& top);
  // Switches the shown screen to the detail view that CurrentPanel names.
  void ShowDetailView();
  void ShowReturnHint();
  void HandleTourKey(int keyCode, int shift);

  screens::Cover& Cover();
  screens::TopicScreen& Screen(screens::Topic topic);
  // The contacts screen, the first the tour shows.
  screens::TopicScreen& Form6() { return Screen(screens::Topic::GetContacts); }
  bool Exists(screens::Topic topic) const { return topics_[Index(topic)] != nullptr; }
  bool CoverExists() const { return cover_ != nullptr; }

  // A window position as decimal text with the user's separator, and back.
  std::string PositionText(float twips) const;
  float PositionValue(const std::string& text) const;

 private:
  static size_t Index(screens::Topic topic) { return size_t(static_cast<int>(topic)); }
  void BindExits(ui::Form& form, ui::Button& close);
  void BindRows(screens::TopicScreen& screen);
  void BindOwnRow(screens::TopicScreen& screen);
  void BindPicturePanel(screens::TopicScreen& screen);
  void RowRule(screens::TopicScreen& from, screens::Topic to);
  void NextClicked();
  void EndTour();

  ui::Host& host_;
  bool ending_ = false;
  std::unique_ptr<screens::Cover> cover_;
  std::array<std::unique_ptr<screens::TopicScreen>, screens::TopicCount> topics_;
};

}  // namespace tour
