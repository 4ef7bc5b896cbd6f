// Walks every state that clicks and keys can reach from both kinds of start,
// breadth first, and checks at each what must always hold while the tour runs.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using screens::Topic;

struct Action {
  enum { ClickControl, Key } kind;
  int index;  // the control's place in the active window's walk order, or the key's
  int shift = 0;
};

struct TourRun {
  ui::HeadlessHost host;
  tour::Tour tour{host};

  explicit TourRun(const std::string& argument) {
    host.argumentText = argument;
    tour.Main();
  }
};

void Walk(ui::Container& container, std::vector<ui::Control*>& out) {
  for (const auto& child : container.Children()) {
    out.push_back(child.get());
    if (auto* panel = dynamic_cast<ui::Panel*>(child.get())) Walk(*panel, out);
  }
}

std::vector<ui::Control*> ControlsOf(ui::Form& form) {
  std::vector<ui::Control*> controls;
  Walk(form, controls);
  return controls;
}

std::vector<ui::Form*> ExistingForms(tour::Tour& tour) {
  std::vector<ui::Form*> forms;
  if (tour.CoverExists()) forms.push_back(&tour.Cover());
  for (const auto& info : screens::Topics) {
    if (tour.Exists(info.topic)) forms.push_back(&tour.Screen(info.topic));
  }
  return forms;
}

std::string Fingerprint(TourRun& run) {
  std::ostringstream out;
  out << run.tour.CurrentPanel << '|' << run.host.Ended() << '|' << run.host.Messages().size();
  for (ui::Form* form : ExistingForms(run.tour)) {
    out << '|' << form->Name() << form->Visible() << ',' << form->Left() << ',' << form->Top() << ',' << form->Width()
        << ',' << (form->Focused() ? form->Focused()->Name() : "-") << ':';
    for (ui::Control* c : ControlsOf(*form)) {
      out << c->Visible();
      if (auto* label = dynamic_cast<ui::Label*>(c)) out << label->Caption().size();
    }
  }
  return out.str();
}

bool Apply(TourRun& run, const Action& action) {
  ui::Form* active = run.host.Active();
  if (!active || run.host.Ended()) return false;
  if (action.kind == Action::Key) return run.host.Key(action.index, action.shift);
  const auto controls = ControlsOf(*active);
  if (action.index >= int(controls.size()) || !controls[size_t(action.index)]->Showing()) return false;
  return run.host.Click(*controls[size_t(action.index)]);
}

// The values a shown topic screen may hold in CurrentPanel.
bool BelongsTo(const std::string& value, Topic topic) {
  static const std::map<Topic, std::vector<std::string>> detail{
      {Topic::GetContacts, {"SynchPanel", "ImportPanel", "LayoutPanel"}},
      {Topic::LookUp, {"LookUpDialog"}},
      {Topic::Scheduling, {"SchedulingDialogPanel"}},
      {Topic::Calendar, {"CalendarView"}},
      {Topic::Writing, {"LetterPanel"}},
      {Topic::Reports, {"ReportsSample"}},
      {Topic::Envelopes, {"AddressBook"}},
      {Topic::Groups, {"GroupsWindow"}},
      {Topic::Email, {"EmailWindow"}},
      {Topic::Help, {"HelpTopics"}},
  };
  if (value == screens::Info(topic).value) return true;
  const auto& values = detail.at(topic);
  return std::find(values.begin(), values.end(), value) != values.end();
}

void CheckInvariants(TourRun& run, const std::string& path) {
  SCOPED_TRACE("after " + path);
  if (run.host.Ended()) return;
  std::vector<ui::Form*> shown;
  for (ui::Form* form : ExistingForms(run.tour)) {
    if (form->Visible()) shown.push_back(form);
  }
  ASSERT_EQ(shown.size(), 1u) << "exactly one window is up";
  ui::Form* form = shown.front();
  ASSERT_NE(form->Focused(), nullptr);
  EXPECT_TRUE(form->Focused()->Showing()) << "the focus is on a button that can be seen";
  if (form == &run.tour.Cover()) {
    EXPECT_EQ(run.tour.CurrentPanel, "none");
    return;
  }
  auto* screen = static_cast<screens::TopicScreen*>(form);
  EXPECT_TRUE(BelongsTo(run.tour.CurrentPanel, screen->GetTopic()))
      << run.tour.CurrentPanel << " on " << screen->Name();
  EXPECT_TRUE(screen->Highlight.Visible()) << "the own row is framed";
  EXPECT_TRUE(screen->PicturePanel.Visible());
  const std::string& status = screen->StatusLine().Caption();
  EXPECT_TRUE(status == "Click an information box for details." || status == "Click the information box for details." ||
              status == "Click an information box for details" || status == "Click the picture to go back")
      << status;
  const float width = screen->Width();
  EXPECT_TRUE(width == 9600 || (width == 9615 && screen->GetTopic() == Topic::GetContacts)) << width;
}

class Exploration : public ::testing::TestWithParam<const char*> {};

TEST_P(Exploration, EveryReachableStateKeepsTheTourWhole) {
  const std::string argument = GetParam();
  const std::vector<std::pair<int, int>> keys{{ui::keys::Tab, 0},
                                              {ui::keys::Tab, ui::shift::Shift},
                                              {ui::keys::Enter, 0},
                                              {ui::keys::Space, 0},
                                              {ui::keys::Escape, ui::shift::Alt}};
  std::set<std::string> seen;
  std::deque<std::vector<Action>> queue{{}};
  constexpr size_t MaxStates = 4000;
  constexpr size_t MaxDepth = 5;
  while (!queue.empty() && seen.size() < MaxStates) {
    const std::vector<Action> path = queue.front();
    queue.pop_front();
    TourRun run(argument);
    for (const Action& a : path) Apply(run, a);
    if (!seen.insert(Fingerprint(run)).second) continue;
    CheckInvariants(run, std::to_string(path.size()) + " steps");
    if (HasFatalFailure()) return;
    if (run.host.Ended() || path.size() >= MaxDepth) continue;
    const size_t controls = ControlsOf(*run.host.Active()).size();
    for (size_t i = 0; i < controls; ++i) {
      auto next = path;
      next.push_back({Action::ClickControl, int(i)});
      queue.push_back(std::move(next));
    }
    for (const auto& [key, shift] : keys) {
      auto next = path;
      next.push_back({Action::Key, key, shift});
      queue.push_back(std::move(next));
    }
  }
  EXPECT_GT(seen.size(), 20u) << "the walk got somewhere";
}

INSTANTIATE_TEST_SUITE_P(Starts, Exploration, ::testing::Values("", "FromDBSetupWiz"),
                         [](const auto& info) { return std::string(*info.param ? "SetupWizard" : "Plain"); });

}  // namespace
