#include "token_raster.h"

#include <algorithm>
#include <cstdint>

namespace {

// The token's pixels on line y, from the inscribed ellipse. With X = 2x + 1 - width and
// Y = 2y + 1 - height, twice the distances of the pixel's centre from the box's centre, the
// centre lies inside when X²·height² + Y²·width² <= width²·height²: exact in integers.
TokenLine Span(int width, int height, int y) {
  const std::int64_t w = width, h = height, yy = 2 * y + 1 - h;
  const std::int64_t room = w * w * h * h - yy * yy * w * w;
  int left = 0;
  for (; 2 * left < width; ++left) {
    const std::int64_t xx = 2 * left + 1 - w;
    if (xx * xx * h * h <= room) break;
  }
  // The ellipse is symmetric about the box's centre line; a line it misses is empty.
  if (2 * left >= width) left = width / 2;
  return {left, width - left, left, left};
}

// Narrows line y's filled span to the pixels with pen token pixels on each side.
void Fill(std::vector<TokenLine>& lines, int y, int pen) {
  TokenLine& line = lines[y];
  const int height = static_cast<int>(lines.size());
  if (y - pen < 0 || y + pen >= height) return;
  int left = line.Left + pen, right = line.Right - pen;
  for (int k = 1; k <= pen; ++k) {
    left = std::max({left, lines[y - k].Left, lines[y + k].Left});
    right = std::min({right, lines[y - k].Right, lines[y + k].Right});
  }
  if (left < right) {
    line.InnerLeft = left;
    line.InnerRight = right;
  }
}

}  // namespace

TokenRaster::TokenRaster(int width, int height, int pen) {
  lines_.reserve(height);
  for (int y = 0; y < height; ++y) lines_.push_back(Span(width, height, y));
  for (int y = 0; y < height; ++y) Fill(lines_, y, pen);
}

const TokenRaster& TokenRasters::Get(int width, int height, int pen) {
  const auto key = std::make_tuple(width, height, pen);
  if (const auto found = made_.find(key); found != made_.end()) return found->second;
  return made_.try_emplace(key, width, height, pen).first->second;
}

void TokenRasters::Trim() {
  if (made_.size() >= kMostKept) made_.clear();
}
