// Walks the states that a user's clicks and Enter can reach from both kinds
// of start, breadth first, taking each state further once, and checks at each
// what must always hold while the tour runs: among it, that a topic screen
// shows exactly one of its views with a status text that view allows, and
// that every entry shows the overview. Every view of every screen must be
// reached.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "topic_screen_facts.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using screens::Topic;

// A point of every picture panel that no picture or box covers in any view.
constexpr ui::Point BarePanel{40, 3000};

struct Action {
  enum { ClickControl, ClickBarePanel, Enter } kind;
  int index = 0;  // the control's place in the walk order of the window that is up
};

void Walk(const ui::Container& container, std::vector<ui::Control*>& out) {
  for (const auto& child : container.Children()) {
    out.push_back(child.get());
    if (auto* panel = dynamic_cast<ui::Panel*>(child.get())) Walk(*panel, out);
  }
}

std::vector<ui::Control*> ControlsOf(const ui::Form& form) {
  std::vector<ui::Control*> controls;
  Walk(form, controls);
  return controls;
}

// One run of the program, and what was done in it so far.
struct TourRun {
  ui::HeadlessHost host;
  tour::Tour tour{host};
  std::string done;

  explicit TourRun(const std::string& argument) {
    host.argumentText = argument;
    tour.Main();
  }

  std::vector<ui::Form*> ExistingForms() {
    std::vector<ui::Form*> forms;
    if (tour.CoverExists()) forms.push_back(&tour.Cover());
    for (const auto& info : screens::Topics) {
      if (tour.Exists(info.topic)) forms.push_back(&tour.Screen(info.topic));
    }
    return forms;
  }

  screens::TopicScreen* ShownTopicScreen() {
    ui::Form* active = host.Active();
    if (host.Ended() || !active || (tour.CoverExists() && active == &tour.Cover())) return nullptr;
    return static_cast<screens::TopicScreen*>(active);
  }

  // Only what a user can click on the window that is up, and Enter.
  std::vector<Action> Actions() {
    std::vector<Action> actions;
    const auto controls = ControlsOf(*host.Active());
    for (size_t i = 0; i < controls.size(); ++i) {
      const ui::Control& c = *controls[i];
      if (c.Showing() && c.TakesClicks() && c.GetKind() != ui::Control::Kind::Panel) {
        actions.push_back({Action::ClickControl, int(i)});
      }
    }
    if (ShownTopicScreen()) actions.push_back({Action::ClickBarePanel});
    actions.push_back({Action::Enter});
    return actions;
  }

  // A click on the window itself, outside the picture panel (a topic row,
  // "Close"), or Enter.
  bool OutsidePanel(const Action& action) {
    if (action.kind != Action::ClickControl) return action.kind == Action::Enter;
    ui::Form& form = *host.Active();
    return ControlsOf(form)[size_t(action.index)]->Parent() == &form;
  }

  void Apply(const Action& action) {
    ui::Form& form = *host.Active();
    switch (action.kind) {
      case Action::ClickControl: {
        ui::Control& c = *ControlsOf(form)[size_t(action.index)];
        done += " > " + form.Name() + "." + c.Name();
        host.Click(c);
        break;
      }
      case Action::ClickBarePanel: {
        const ui::Rect& panel = static_cast<screens::TopicScreen&>(form).PicturePanel.Place();
        done += " > " + form.Name() + " bare panel";
        host.ClickAt(form, {panel.left + BarePanel.x, panel.top + BarePanel.y});
        break;
      }
      case Action::Enter:
        done += " > " + form.Name() + " Enter";
        host.Key(ui::keys::Enter);
        break;
    }
  }

  // Two runs with the same fingerprint look and act alike from then on, as
  // far as the user can tell: the window that is up in every detail, and of
  // the hidden topic screens only those left otherwise than as an entry
  // leaves them (every entry sets up the rest anew).
  std::string Fingerprint();
};

// The values a shown topic screen may hold in CurrentPanel.
bool BelongsTo(const std::string& value, const facts::Screen& s) {
  return value == screens::Info(s.topic).value || facts::DetailFor(s, value);
}

// A view of a topic screen: its overview (-1) or one of its detail views.
using View = std::pair<Topic, int>;

std::optional<int> ViewOf(const screens::TopicScreen& screen, const facts::Screen& s) {
  facts::Names visible;
  for (const auto& c : screen.PicturePanel.Children()) {
    if (c.get() != &screen.TitleLabel() && c.get() != &screen.StatusLine() && c->Visible()) {
      visible.push_back(c->Name());
    }
  }
  visible = facts::Sorted(visible);
  if (visible == facts::Sorted(s.overview)) return -1;
  for (size_t i = 0; i < s.details.size(); ++i) {
    if (visible == facts::Sorted(s.details[i].set)) return int(i);
  }
  return std::nullopt;
}

std::string TourRun::Fingerprint() {
  std::ostringstream out;
  out << tour.CurrentPanel << '|' << host.Ended() << '|' << host.Messages().size();
  for (ui::Form* form : ExistingForms()) {
    if (!form->Visible() && form != (tour.CoverExists() ? &tour.Cover() : nullptr)) {
      const auto* screen = static_cast<const screens::TopicScreen*>(form);
      const facts::Screen& s = facts::Of(screen->GetTopic());
      const std::optional<int> view = ViewOf(*screen, s);
      const std::string& status = screen->StatusLine().Caption();
      if (view == -1 && status == s.entryStatus && form->Width() == 9600) continue;
      out << '|' << form->Name() << " left in " << (view ? *view : -2) << ',' << status << ',' << form->Width();
      continue;
    }
    out << '|' << form->Name() << form->Visible() << ',' << form->Left() << ',' << form->Top() << ',' << form->Width()
        << ',' << (form->Focused() ? form->Focused()->Name() : "-") << ':';
    for (ui::Control* c : ControlsOf(*form)) {
      out << c->Visible();
      if (auto* label = dynamic_cast<ui::Label*>(c)) out << label->Caption().size();
    }
  }
  return out.str();
}

bool AnyVisible(const screens::TopicScreen& screen, const facts::Names& names) {
  for (const std::string& name : names) {
    if (screen.Named(name).Visible()) return true;
  }
  return false;
}

// `entered`: the action entered the topic screen now shown.
void CheckInvariants(TourRun& run, bool entered, std::set<View>& reached) {
  SCOPED_TRACE("after" + run.done);
  if (run.host.Ended()) return;
  std::vector<ui::Form*> shown;
  for (ui::Form* form : run.ExistingForms()) {
    if (form->Visible()) shown.push_back(form);
  }
  ASSERT_EQ(shown.size(), 1u) << "exactly one window is up";
  ui::Form* form = shown.front();
  ASSERT_NE(form->Focused(), nullptr);
  EXPECT_TRUE(form->Focused()->Showing()) << "the focus is on a button that can be seen";
  screens::TopicScreen* screen = run.ShownTopicScreen();
  if (!screen) {
    EXPECT_EQ(run.tour.CurrentPanel, "none");
    return;
  }
  const facts::Screen& s = facts::Of(screen->GetTopic());
  EXPECT_TRUE(BelongsTo(run.tour.CurrentPanel, s)) << run.tour.CurrentPanel << " on " << screen->Name();
  EXPECT_TRUE(screen->Highlight.Visible()) << "the own row is framed";
  EXPECT_TRUE(screen->PicturePanel.Visible());
  EXPECT_TRUE(screen->StatusLine().Visible());
  const float width = screen->Width();
  EXPECT_TRUE(width == 9600 || (width == s.backWidth && s.backWidth)) << width;

  for (const facts::Detail& d : s.details) {
    EXPECT_FALSE(AnyVisible(*screen, s.overview) && AnyVisible(*screen, d.set))
        << screen->Name() << " shows its overview and its " << d.value << " view together";
  }
  const std::optional<int> view = ViewOf(*screen, s);
  ASSERT_TRUE(view) << screen->Name() << " shows neither its overview nor one of its detail views";
  const facts::Detail* detail = *view < 0 ? nullptr : &s.details[size_t(*view)];
  const std::string& status = screen->StatusLine().Caption();
  EXPECT_TRUE(facts::Contains(facts::AllowedStatus(s, detail), status))
      << "\"" << status << "\" in the " << (detail ? detail->value : "overview") << " of " << screen->Name();
  reached.insert({s.topic, *view});

  if (entered) {
    EXPECT_EQ(*view, -1) << "an entry shows the overview";
    EXPECT_EQ(status, s.entryStatus);
    EXPECT_EQ(run.tour.CurrentPanel, screens::Info(s.topic).value);
    EXPECT_EQ(screen->Focused(), &screen->OwnButton());
  }
}

class Exploration : public ::testing::TestWithParam<const char*> {};

TEST_P(Exploration, EveryReachableStateKeepsTheTourWhole) {
  const std::string argument = GetParam();
  // Deep enough to leave any view of any screen and enter that screen again
  // from another; one step more for "Next >" after the setup wizard.
  const size_t maxDepth = argument.empty() ? 4 : 5;
  std::set<std::string> seen;
  std::set<View> reached;
  // Detail views that a screen was left in and then entered from.
  std::set<View> enteredFrom;
  std::deque<std::vector<Action>> queue{{}};
  {
    TourRun root(argument);
    seen.insert(root.Fingerprint());
    CheckInvariants(root, root.ShownTopicScreen() != nullptr, reached);
  }
  while (!queue.empty() && !HasFatalFailure()) {
    const std::vector<Action> path = queue.front();
    queue.pop_front();
    if (path.size() >= maxDepth) continue;
    const auto replay = [&] {
      auto run = std::make_unique<TourRun>(argument);
      for (const Action& a : path) run->Apply(a);
      return run;
    };
    std::unique_ptr<TourRun> run = replay();
    const std::string parent = run->Fingerprint();
    const std::string parentDone = run->done;
    std::map<Topic, int> leftIn;
    for (const facts::Screen& s : facts::Screens) {
      if (!run->tour.Exists(s.topic) || run->tour.Screen(s.topic).Visible()) continue;
      if (const auto view = ViewOf(run->tour.Screen(s.topic), s)) leftIn[s.topic] = *view;
    }
    const std::string parentValue = run->tour.CurrentPanel;
    for (const Action& action : run->Actions()) {
      if (!run) run = replay();
      const ui::Form* before = run->host.Active();
      const bool outsidePanel = run->OutsidePanel(action);
      run->Apply(action);
      const std::string print = run->Fingerprint();
      if (print == parent) {
        // Nothing changed: the same run serves the next action.
        run->done = parentDone;
        continue;
      }
      // The contacts screen's own row enters it afresh from two of its
      // detail views without a change of window.
      const bool contactsAgain = outsidePanel && run->host.Active() == before &&
                                 (parentValue == "ImportPanel" || parentValue == "SynchPanel") &&
                                 run->tour.CurrentPanel == "GetContactsPanel";
      const bool entered = run->ShownTopicScreen() && (run->host.Active() != before || contactsAgain);
      if (entered) {
        const Topic topic = run->ShownTopicScreen()->GetTopic();
        if (leftIn.count(topic) && leftIn[topic] >= 0) enteredFrom.insert({topic, leftIn[topic]});
      }
      CheckInvariants(*run, entered, reached);
      if (HasFatalFailure()) return;
      if (seen.insert(print).second && !run->host.Ended()) {
        auto next = path;
        next.push_back(action);
        queue.push_back(std::move(next));
      }
      run.reset();
    }
  }

  std::vector<std::string> missed;
  std::vector<std::string> notEnteredFrom;
  for (const facts::Screen& s : facts::Screens) {
    const std::string name = screens::Info(s.topic).screen;
    if (!reached.count({s.topic, -1})) missed.push_back(name + " overview");
    for (int view = 0; view < int(s.details.size()); ++view) {
      const std::string detail = name + " " + s.details[size_t(view)].value;
      if (!reached.count({s.topic, view})) missed.push_back(detail);
      if (!enteredFrom.count({s.topic, view})) notEnteredFrom.push_back(detail);
    }
  }
  EXPECT_EQ(missed, std::vector<std::string>{}) << "views never reached, of " << seen.size() << " states";
  EXPECT_EQ(notEnteredFrom, std::vector<std::string>{}) << "detail views never left and entered again";
}

INSTANTIATE_TEST_SUITE_P(Starts, Exploration, ::testing::Values("", "FromDBSetupWiz"),
                         [](const auto& info) { return std::string(*info.param ? "SetupWizard" : "Plain"); });

}  // namespace
