#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The lines a word-wrapped label shows: broken between words, each line as
// long as fits within `width` without the blank that ends it, a word wider
// than the width alone on a line of its own. The platform's own text drawing
// breaks the same way on Windows, but not under every emulation of it, so
// the host breaks the lines itself and draws each one.
std::vector<std::string> WrapWords(std::string_view text, int width,
                                   const std::function<int(std::string_view)>& measure);

}  // namespace ui
