/*
 * Wraps greedily: each word is added to the current line while the measured line stays within the
 * width. Otherwise the line is closed and the word starts a new one.
 */
#include "text.h"

namespace ui {

std::vector<std::string> WrapWords(std::string_view text, int width,
                                   const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Leading, trailing and repeated blanks give empty words that are skipped, so "a  b" wraps
    // like "a b".
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A line's first word is never measured, so a word wider than the width still gets a line of
    // its own.
    if (!line.empty() && measure(candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace ui
