#include "screens/views.h"

#include "ui/headless_host.h"

namespace screens {

void VisitViews(Topic topic, const std::function<void(const TopicScreen& screen, const DetailView* detail)>& visit) {
  ui::HeadlessHost host;
  std::string currentPanel;
  const ScreenDescription& description = DescriptionOf(topic);
  TopicScreen screen(host, description, currentPanel);
  // Both are shown whenever the user sees the screen; the contacts screen's
  // panel is hidden until the screen is first entered.
  screen.PicturePanel.Show();
  screen.StatusLine().Show();
  screen.ShowOverview();
  visit(screen, nullptr);
  for (const DetailView& detail : description.details) {
    screen.ShowOverview();
    screen.Run(detail.steps);
    screen.StatusLine().SetCaption(status::Detail);
    visit(screen, &detail);
  }
}

}  // namespace screens
