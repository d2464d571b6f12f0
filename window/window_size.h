#pragma once

// The window's fixed geometry, in pixels at 96 ppi. The board takes the client area's top left,
// Panel1 the strip to its right and Panel2 the strip below it.
inline constexpr int kClientWidth = 850;
inline constexpr int kClientHeight = 500;
inline constexpr int kBoardWidth = 750;
inline constexpr int kBoardHeight = 420;
