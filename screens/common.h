#pragma once

#include "ui/form.h"

namespace screens {

// Every window of the tour carries this caption and the program's icon.
inline constexpr const char* WindowCaption = "Orvel Wandrel";

// Text drawn straight onto a panel: the panel's colour shows behind it.
inline ui::Label::Style PanelText(const ui::Font& font) {
  ui::Label::Style style;
  style.font = font;
  style.opaque = false;
  return style;
}

}  // namespace screens
