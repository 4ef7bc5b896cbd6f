// Draws the committed pictures and the icon into a folder, and the review
// sheets into another:
//   draw_pictures --out assets [--review build/native/assets/review] [--fonts DIR]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "pictures.h"

namespace {

// The folder is created on every write, so the output directory need not exist beforehand; a
// failed write is caught by checking the stream afterwards.
void Write(const std::filesystem::path& dir, const pictures::OutputFile& file) {
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / file.name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.bytes.data()), std::streamsize(file.bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (dir / file.name).string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, review, fonts = "/usr/share/wine/fonts";
  // Options come in pairs of key and value; a last key with no value after it is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--out") {
      out = argv[i + 1];
    } else if (key == "--review") {
      review = argv[i + 1];
    } else if (key == "--fonts") {
      fonts = argv[i + 1];
    } else {
      std::cerr << "unknown option " << key << "\n";
      return 2;
    }
  }
  // At least one destination is required, and usage errors exit with 2.
  if (out.empty() && review.empty()) {
    std::cerr << "usage: draw_pictures --out DIR [--review DIR] [--fonts DIR]\n";
    return 2;
  }
  try {
    // Fonts are loaded once and shared by the assets and the review sheets; the icon is drawn even
    // when only review sheets are asked for.
    const pictures::Fonts loaded(fonts);
    const auto drawn = pictures::DrawPictures(loaded);
    const auto icon = pictures::DrawIconImages();
    if (!out.empty()) {
      for (const auto& f : pictures::EncodeAssets(drawn, icon)) Write(out, f);
    }
    if (!review.empty()) {
      for (const auto& f : pictures::DrawReviewSheets(loaded, drawn, icon)) Write(review, f);
    }
  } catch (const std::exception& e) {
    std::cerr << "draw_pictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
