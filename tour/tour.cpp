#include "tour/tour.h"

#include "screens/cover.h"

namespace tour {

Tour::Tour(ui::Host& host) : host_(host) {}
Tour::~Tour() = default;

screens::Cover& Tour::Cover() {
  if (!cover_) cover_ = std::make_unique<screens::Cover>(host_);
  return *cover_;
}

void Tour::Main() {
  StartedFromSetupWizard = host_.ArgumentText() == "FromDBSetupWiz";
  CurrentPanel = "none";
  if (StartedFromSetupWizard) {
    const ui::Size display = host_.DisplayTwips();
    Cover().SetLeft((float(display.width) - Cover().Width()) / 2);
    Cover().SetTop((float(display.height) - Cover().Height()) / 2);
    Cover().Show();
    return;
  }
}

}  // namespace tour
