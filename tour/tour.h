#pragma once

#include <memory>
#include <string>

#include "ui/host.h"

namespace screens {
class Cover;
}

namespace tour {

// The whole state of one run of the tour: its two values and its screens.
class Tour {
 public:
  explicit Tour(ui::Host& host);
  ~Tour();
  Tour(const Tour&) = delete;
  Tour& operator=(const Tour&) = delete;

  // The program's entry: reads the argument text and shows the first screen.
  void Main();

  std::string CurrentPanel;
  bool StartedFromSetupWizard = false;

  // A screen comes into being, hidden, the first time anything refers to it.
  screens::Cover& Cover();
  bool CoverExists() const { return cover_ != nullptr; }

 private:
  ui::Host& host_;
  std::unique_ptr<screens::Cover> cover_;
};

}  // namespace tour
