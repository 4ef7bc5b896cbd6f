#pragma once

#include "ui/form.h"

namespace screens {

// The welcome screen, shown only after a start from the setup wizard.
class Cover : public ui::Form {
 public:
  explicit Cover(ui::Host& host);

  // In layout order: the first lies on top within its container.
  ui::Button& Command1;   // "Close"
  ui::Button& Command11;  // "Next >"
  ui::Panel& SSPanel1;
  ui::Label& Label5;
  ui::Label& Label4;
  ui::Label& Label3;
  ui::Label& Label2;
  ui::Label& Label1;
  ui::Image& Image1;
};

}  // namespace screens
