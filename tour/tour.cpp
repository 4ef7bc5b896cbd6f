/*
 * Runs the tour: one cover screen and one screen per topic, each made on first use, with the
 * string CurrentPanel naming the topic or detail view that is current. Main either centres the
 * cover, when the argument text asks for it, or goes straight to the contacts screen; the cover's
 * Next button does the same later. Row clicks go through RowRule, which sets CurrentPanel and
 * calls ShowCurrentPanel with the old screen's position as decimal text, then hides the old
 * screen. Picture-panel clicks set a detail value and call ShowDetailView. The close button,
 * Escape and a frame close all reach EndTour, which acts once.
 */
#include "tour/tour.h"

#include <algorithm>
#include <charconv>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "ui/keys.h"

namespace tour {

using screens::Topic;

namespace {

constexpr const char* SetupWizardArgument = "FromDBSetupWiz";
constexpr const char* ReturnHintTitle = "Orvel";
constexpr const char* ReturnHintText = "When you want to return to it, you'll find the Wandrel under Help.";

// The order in which ShowCurrentPanel tests the topic values, and
// ShowDetailView the detail values of their screens.
constexpr Topic DisplayOrder[] = {Topic::GetContacts, Topic::LookUp, Topic::Scheduling, Topic::Calendar,
                                  Topic::Writing,     Topic::Email,  Topic::Reports,    Topic::Envelopes,
                                  Topic::Groups,      Topic::Help};

// An empty from is refused, since find would match it at every place without end. The search
// resumes after the inserted text, so a to that contains from is not replaced again: "." to ".."
// on "a.b" gives "a..b".
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty() || from == to) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

Tour::Tour(ui::Host& host) : host_(host) {}
Tour::~Tour() = default;

// Made once: the Next button leads to the contacts screen, and Command1 gets the exit handling.
screens::Cover& Tour::Cover() {
  if (!cover_) {
    cover_ = std::make_unique<screens::Cover>(host_);
    cover_->Command11.OnClick = [this] { NextClicked(); };
    BindExits(*cover_, cover_->Command1);
  }
  return *cover_;
}

screens::TopicScreen& Tour::Screen(Topic topic) {
  // Bindings are made only when the slot is first filled, so each control gets one handler.
  auto& slot = topics_[Index(topic)];
  if (!slot) {
    slot = std::make_unique<screens::TopicScreen>(host_, screens::DescriptionOf(topic), CurrentPanel);
    BindExits(*slot, slot->Command11);
    BindRows(*slot);
    BindPicturePanel(*slot);
  }
  return *slot;
}

std::string Tour::PositionText(float twips) const {
  // The shortest plain decimal that reads back as the same number.
  char buffer[64];
  // Without a precision, fixed to_chars gives the shortest digits that read back the same: 1500.0f
  // gives "1500" and 1234.5f gives "1234.5", which becomes "1234,5" with a comma separator.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, twips, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  ReplaceAll(text, ".", host_.DecimalSeparator());
  return text;
}

float Tour::PositionValue(const std::string& text) const {
  std::string plain = text;
  ReplaceAll(plain, host_.DecimalSeparator(), ".");
  float value = 0;
  // A text that does not parse leaves value at 0.
  std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  return value;
}

void Tour::Main() {
  // The whole argument text must equal the constant.
  StartedFromSetupWizard = host_.ArgumentText() == SetupWizardArgument;
  CurrentPanel = "none";
  const ui::Size display = host_.DisplayTwips();
  if (StartedFromSetupWizard) {
    // Centred on the display from the cover's own size; the tour goes on from the cover's Next
    // button.
    Cover().SetLeft((float(display.width) - Cover().Width()) / 2);
    Cover().SetTop((float(display.height) - Cover().Height()) / 2);
    Cover().Show();
    return;
  }
  CurrentPanel = screens::Info(Topic::GetContacts).value;
  // On this path the cover is made only to lend its position; it is never shown.
  const std::string left = PositionText(Cover().Left());
  const std::string top = PositionText(Cover().Top());
  ShowCurrentPanel(left, top);
  // Recentred after ShowCurrentPanel set the width to 9600, using the screen's real size.
  Form6().SetLeft((float(display.width) - Form6().Width()) / 2);
  Form6().SetTop((float(display.height) - Form6().Height()) / 2);
}

void Tour::NextClicked() {
  CurrentPanel = screens::Info(Topic::GetContacts).value;
  const std::string left = PositionText(Cover().Left());
  const std::string top = PositionText(Cover().Top());
  ShowCurrentPanel(left, top);
  // Centred as the window was once measured, whatever its real height.
  const ui::Size display = host_.DisplayTwips();
  Form6().SetLeft((float(display.width) - 9600) / 2);
  Form6().SetTop((float(display.height) - 6330) / 2);
  // The cover hides only after the contacts screen is up.
  Cover().Hide();
}

void Tour::ShowCurrentPanel(const std::string& left, const std::string& top) {
  const std::string value = CurrentPanel;
  const Topic* found = std::find_if(std::begin(DisplayOrder), std::end(DisplayOrder),
                                    [&](Topic t) { return value == screens::Info(t).value; });
  // A value that matches no topic falls back to the contacts screen, and CurrentPanel is reset to
  // the contacts value.
  if (found == std::end(DisplayOrder) || *found == Topic::GetContacts) {
    CurrentPanel = screens::Info(Topic::GetContacts).value;
    screens::TopicScreen& contacts = Form6();
    contacts.Highlight.Show();
    // Here the entry steps run before the screen is placed and shown; for other topics they run
    // after it is shown and focused.
    contacts.Run(contacts.Description().entry);
    contacts.SetWidth(9600);
    contacts.SetLeft(PositionValue(left));
    contacts.SetTop(PositionValue(top));
    contacts.Show();
    contacts.OwnButton().SetFocus();
    return;
  }
  screens::TopicScreen& screen = Screen(*found);
  const screens::ScreenDescription& description = screen.Description();
  // The highlight is shown here only when the screen's facts do not set highlightAtLoad.
  if (!screen.Facts().highlightAtLoad) screen.Highlight.Show();
  // The width goes to 9600 before left and top are set.
  screen.SetWidth(9600);
  screen.SetLeft(PositionValue(left));
  screen.SetTop(PositionValue(top));
  screen.Show();
  screen.OwnButton().SetFocus();
  screen.Run(description.entry);
  screen.StatusLine().Show();
  screen.StatusLine().SetCaption(screens::status::Overview);
  // These steps follow the status line's overview caption.
  screen.Run(description.entryAfterStatus);
  if (description.entryEndsWithOverview) screen.ShowOverview();
}

void Tour::ShowDetailView() {
  const std::string value = CurrentPanel;
  // The first matching detail in DisplayOrder wins; with no match nothing changes.
  for (Topic topic : DisplayOrder) {
    for (const screens::DetailView& detail : screens::DescriptionOf(topic).details) {
      if (value != detail.value) continue;
      screens::TopicScreen& screen = Screen(topic);
      if (detail.focusOwnRowFirst) screen.OwnButton().SetFocus();
      screen.Run(detail.steps);
      if (detail.showsStatusLine) screen.StatusLine().Show();
      // The caption is set even when this detail leaves the status line's visibility alone.
      screen.StatusLine().SetCaption(screens::status::Detail);
      return;
    }
  }
}

void Tour::BindPicturePanel(screens::TopicScreen& screen) {
  for (const screens::DetailView& detail : screen.Description().details) {
    screen.Named(detail.box).OnClick = [this, &detail] {
      // A guarded box ignores a click on the detail that is already current.
      if (detail.guarded && CurrentPanel == detail.value) return;
      CurrentPanel = detail.value;
      ShowDetailView();
    };
  }
  for (const std::string& name : screen.Description().backClicks) {
    // Back clicks return to the overview without changing CurrentPanel.
    screen.Named(name).OnClick = [&screen] { screen.ShowOverview(); };
  }
}

void Tour::BindRows(screens::TopicScreen& screen) {
  for (const screens::TopicInfo& target : screens::Topics) {
    // The rows of every other topic share one handler for button and label; the own row is left to
    // BindOwnRow.
    if (target.topic == screen.GetTopic()) continue;
    auto go = [this, &screen, to = target.topic] { RowRule(screen, to); };
    screen.RowButtons[Index(target.topic)]->OnClick = go;
    screen.RowLabels[Index(target.topic)]->OnClick = go;
  }
  BindOwnRow(screen);
}

void Tour::RowRule(screens::TopicScreen& from, Topic to) {
  const char* value = screens::Info(to).value;
  // A click on the current topic's row does nothing.
  if (CurrentPanel == value) return;
  CurrentPanel = value;
  const std::string left = PositionText(from.Left());
  const std::string top = PositionText(from.Top());
  ShowCurrentPanel(left, top);
  // The new screen is shown at the old one's place before the old one hides.
  from.Hide();
}

void Tour::BindOwnRow(screens::TopicScreen& screen) {
  // Own rows that only name the topic again: the detail view, if open,
  // stays, and CurrentPanel holds the topic value from then on.
  auto renameTopic = [this](const char* topicValue) {
    return [this, topicValue] {
      if (CurrentPanel == topicValue) return;
      CurrentPanel = topicValue;
      ShowDetailView();
    };
  };
  switch (screen.GetTopic()) {
    case Topic::GetContacts: {
      auto reenter = [this, &screen] {
        const char* contacts = screens::Info(Topic::GetContacts).value;
        // Ignored on the contacts value and on the contacts Layout detail, so this row never
        // leaves the layout view.
        if (CurrentPanel == contacts || CurrentPanel == screens::details::Layout) return;
        CurrentPanel = contacts;
        // Reshows contacts at its own position; no screen is hidden.
        ShowCurrentPanel(PositionText(screen.Left()), PositionText(screen.Top()));
      };
      screen.OwnButton().OnClick = reenter;
      screen.OwnLabel().OnClick = reenter;
      break;
    }
    case Topic::LookUp:
      screen.OwnButton().OnClick = renameTopic("LookUpPanel");
      screen.OwnLabel().OnClick = renameTopic("LookUpPanel");
      break;
    // Calendar's own row reacts only on its label, and Scheduling's only on its title label.
    case Topic::Calendar: screen.OwnLabel().OnClick = renameTopic("CalendarPanel"); break;
    case Topic::Scheduling: screen.TitleLabel().OnClick = renameTopic("SchedulingPanel"); break;
    default:
      // One of the screen's own two values is always held: nothing to do.
      break;
  }
}

void Tour::BindExits(ui::Form& form, ui::Button& close) {
  close.OnClick = [this] { EndTour(); };
  // Every window hands its keys on; the welcome screen's, without key
  // preview, never sees one while a button holds the focus.
  form.OnKeyDown = [this](int key, int shift) { HandleTourKey(key, shift); };
  // Closing any window from its frame ends the tour like "Close": a hidden
  // tour with no window left would run on for ever.
  form.OnCloseRequest = [this] { EndTour(); };
}

void Tour::ShowReturnHint() {
  // The hint appears only when StartedFromSetupWizard is set.
  if (!StartedFromSetupWizard) return;
  host_.ShowMessage(ReturnHintTitle, ReturnHintText);
}

void Tour::HandleTourKey(int keyCode, int /*shift*/) {
  // Only Escape counts, whatever the shift keys, so Ctrl+Escape ends the tour too.
  if (keyCode != ui::keys::Escape) return;
  EndTour();
}

void Tour::EndTour() {
  // While the return hint is up, a close request from outside (the taskbar,
  // another program) can still reach a window: the tour ends only once.
  if (ending_) return;
  ending_ = true;
  ShowReturnHint();
  host_.EndProgram();
}

}  // namespace tour
