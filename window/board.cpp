#include "board.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kGrundyLineX = 30;
constexpr int kGrundyLineY = 400;
// The line ends clear of the board's right border, in a face wider than Tahoma narrowed to fit.
constexpr int kGrundyLineRight = kBoardWidth - 6;
constexpr int kGrundyLineSizes = 99;
// Over the first row at any heap count: seven heaps put its tokens' tops at y = 42.
constexpr int kHintTextY = 12;
// The widest row ends at x = 720 at most (kLeftMargin + 690): the values stand clear of it, and
// three digits still end inside the board.
constexpr int kHeapValueX = 724;
constexpr int kHeapValueRight = kBoardWidth - 1;
// Half the height of the window's font, so that a value's band is centred on its row.
constexpr int kHeapValueHalfHeight = 7;

// The ring goes under the token, so that it shows round it, and round its neighbours' edges.
void DrawHintRing(TCanvas& canvas, const Cell& cell) {
  const int width = cell.X2 - cell.X1;
  const int height = cell.Y2 - cell.Y1;
  const int across = std::max(2, width / 4);
  const int down = std::max(3, height / 4);
  canvas.Brush.Color = TColor::clBlue;
  canvas.Ellipse(cell.X1 - across, cell.Y1 - down, cell.X2 + across, cell.Y2 + down);
}

// A disc and a flat bar differ in shape as well as in colour; in the narrowest cells the disc
// runs half the token's height and the bar stays a short block at its middle. Both are ellipses:
// a rectangle would have the canvas look for the shapes it covers, each time, for every token.
void DrawTakeValue(TCanvas& canvas, const Cell& cell, misere::TakeValue value) {
  const int width = cell.X2 - cell.X1;
  const int height = cell.Y2 - cell.Y1;
  if (value == misere::TakeValue::Winning) {
    canvas.Brush.Color = TColor::clGreen;
    canvas.Ellipse(cell.X1 + width / 4, cell.Y1 + height / 4, cell.X2 - width / 4,
                   cell.Y2 - height / 4);
  } else if (value == misere::TakeValue::Losing) {
    const int middle = (cell.Y1 + cell.Y2) / 2;
    const int half = std::max(1, height / 10);
    canvas.Brush.Color = TColor::clRed;
    canvas.Ellipse(cell.X1 + width / 8, middle - half, cell.X2 - width / 8, middle + half + 1);
  }
}

void DrawTakeValues(TCanvas& canvas, const misere::GameState& state,
                    const misere::TakeValues& values) {
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      DrawTakeValue(canvas, TokenCell(state, {heap, token}), values[heap][token]);
    }
  }
}

void DrawHeapValues(TCanvas& canvas, const misere::GameState& state,
                    const misere::HeapValues& values) {
  for (int heap = 0; heap < values.HeapCount; ++heap) {
    const int centre = state.RowTop + heap * state.RowHeight;
    canvas.TextOutWithin(kHeapValueX, centre - kHeapValueHalfHeight, kHeapValueRight,
                         QString::number(values.Values[heap]));
  }
}

}  // namespace

Cell TokenCell(const misere::GameState& state, Token at) {
  const int centre = state.RowTop + at.Heap * state.RowHeight;
  const int half = state.RowHeight / 4;
  return {.X1 = state.LeftMargin + at.Index * state.TokenWidth,
          .Y1 = centre - half,
          .X2 = state.LeftMargin + (at.Index + 1) * state.TokenWidth,
          .Y2 = centre + half};
}

QString GrundyLine(const misere::GameState& state) {
  QString line = QStringLiteral("0.");
  line.reserve(2 + 2 * kGrundyLineSizes + 30);
  for (int size = 1; size <= kGrundyLineSizes; ++size) {
    // Nearly every value is one digit, appended as a character: the line is built at every paint.
    const int value = state.GrundyTable[size];
    if (value >= 0 && value < 10) {
      line += QChar(u'0' + value);
    } else {
      line += QString::number(value);
    }
    if (size % 5 == 0) line += u' ';
    if (size % 10 == 0) line += u' ';
  }
  return line;
}

void DrawBoard(TCanvas& canvas, const misere::GameState& state, misere::RuleVariant variant,
               const BoardMarks& marks) {
  if (!misere::RequireWellFormed(state)) return;
  const TColor background = canvas.Brush.Color;
  canvas.Rectangle(0, 0, kBoardWidth, kBoardHeight);
  if (marks.Hint) DrawHintRing(canvas, TokenCell(state, *marks.Hint));
  bool tokenDrawn = false;
  canvas.Brush.Color = TColor::clWhite;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      const Cell cell = TokenCell(state, {heap, token});
      canvas.Ellipse(cell.X1, cell.Y1, cell.X2, cell.Y2);
      tokenDrawn = true;
    }
  }
  if (marks.Values) DrawTakeValues(canvas, state, *marks.Values);
  if (variant == misere::RuleVariant::MisereSubtraction) {
    canvas.Brush.Color = tokenDrawn ? TColor::clWhite : background;
    canvas.TextOutWithin(kGrundyLineX, kGrundyLineY, kGrundyLineRight, GrundyLine(state));
  }
  if (marks.HeapValues) {
    canvas.Brush.Color = background;
    DrawHeapValues(canvas, state, *marks.HeapValues);
  }
  if (!marks.HintText.isEmpty()) {
    canvas.Brush.Color = background;
    canvas.TextOut(kLeftMargin, kHintTextY, marks.HintText);
  }
  canvas.Brush.Color = background;
}

std::optional<Token> TokenAt(const misere::GameState& state, int X, int Y) {
  if (!misere::RequireWellFormed(state)) return std::nullopt;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      const Cell cell = TokenCell(state, {heap, token});
      if (cell.X1 < X && X < cell.X2 && cell.Y1 < Y && Y < cell.Y2) {
        return Token{heap, token};
      }
    }
  }
  return std::nullopt;
}

QString HeapsText(const misere::GameState& state) {
  if (!misere::RequireWellFormed(state)) return QString();
  QStringList sizes;
  for (int heap = 0; heap < state.HeapCount; ++heap) sizes << QString::number(state.Heaps[heap]);
  return sizes.join(u' ');
}
