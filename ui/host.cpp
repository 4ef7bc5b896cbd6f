/*
 * Converts the display's pixel size to whole twips, truncating any fraction.
 */
#include "host.h"

namespace ui {

Size Host::DisplayTwips() const {
  const Size px = DisplayPixels();
  const Units units = GetUnits();
  return {int(units.ToTwips(px.width)), int(units.ToTwips(px.height))};
}

}  // namespace ui
