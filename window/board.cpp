#include "board.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kLeftMargin = 30;
constexpr int kRowsWidth = 690;
constexpr int kGrundyLineX = 30;
constexpr int kGrundyLineY = 400;
constexpr int kGrundyLineSizes = 99;

}  // namespace

Cell TokenCell(const misere::GameState& state, Token at) {
  const int centre = state.RowTop + at.Heap * state.RowHeight;
  const int half = state.RowHeight / 4;
  return {.X1 = state.LeftMargin + at.Index * state.TokenWidth,
          .Y1 = centre - half,
          .X2 = state.LeftMargin + (at.Index + 1) * state.TokenWidth,
          .Y2 = centre + half};
}

void ComputeLayout(misere::GameState& state) {
  const int heaps = misere::RequireWellFormedSetUp(state) ? state.HeapCount : 0;
  const int* first = state.InitialHeaps.data();
  const int largest = heaps > 0 ? *std::max_element(first, first + heaps) : 0;
  // The rows are spread over the window's whole height, the panel below the board included.
  state.RowHeight = kClientHeight / (heaps + 2);
  state.RowTop = state.RowHeight;
  state.LeftMargin = kLeftMargin;
  // The set-up refuses a board whose heaps are all empty; keep the division defined regardless.
  state.TokenWidth = largest > 0 ? kRowsWidth / largest : 0;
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

void DrawBoard(TCanvas& canvas, const misere::GameState& state, misere::RuleVariant variant) {
  if (!misere::RequireWellFormed(state)) return;
  canvas.Rectangle(0, 0, kBoardWidth, kBoardHeight);
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      const Cell cell = TokenCell(state, {heap, token});
      canvas.Brush.Color = TColor::clWhite;
      canvas.Ellipse(cell.X1, cell.Y1, cell.X2, cell.Y2);
    }
  }
  if (variant == misere::RuleVariant::MisereSubtraction) {
    canvas.TextOut(kGrundyLineX, kGrundyLineY, GrundyLine(state));
  }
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
