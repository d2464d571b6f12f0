#pragma once

#include <map>
#include <tuple>
#include <vector>

// The pixels of a token in a box of width x height device pixels, outlined pen pixels thick.
//
// A pixel belongs to the token when its centre lies inside the ellipse inscribed in the box. It
// is filled when the pen pixels on each of its four sides belong to the token too, and is
// outline otherwise. So the outline is closed, at least pen pixels thick across every edge, and
// round at the ends of the longest, flattest boxes; no pixel lies outside the box.
struct TokenLine {
  // Pixels [Left, Right) of the line belong to the token, [InnerLeft, InnerRight) are filled;
  // a line with no filled pixel has InnerLeft == InnerRight == Left.
  int Left = 0, Right = 0;
  int InnerLeft = 0, InnerRight = 0;
};

class TokenRaster {
 public:
  TokenRaster(int width, int height, int pen);
  // 0 <= y < height.
  const TokenLine& Line(int y) const { return lines_[y]; }

 private:
  std::vector<TokenLine> lines_;
};

// The rasters made so far, by size: a board has one cell size, or two at a fractional ratio.
// What Get returns stays valid until the next Trim.
class TokenRasters {
 public:
  const TokenRaster& Get(int width, int height, int pen);
  // Forgets them all once shapes of many sizes have filled it.
  void Trim();

 private:
  static constexpr std::size_t kMostKept = 64;
  std::map<std::tuple<int, int, int>, TokenRaster> made_;
};
