// The board's functions refuse a malformed position: debug builds stop at the assertion, release
// builds lay out, draw and hit nothing.

#include <gtest/gtest.h>

#include "board.h"
#include "malformed_positions.h"

namespace {

using misere::model::kReleaseBuild;
using misere::model::Malformation;
constexpr const char* kAssertion = misere::model::kWellFormedAssertion;

// Seven heaps of 10 laid out as SET would.
misere::GameState WellFormedBoard() {
  misere::GameState state;
  state.HeapCount = 7;
  state.InitialHeaps.fill(10);
  state.Heaps.fill(10);
  ComputeLayout(state);
  return state;
}

// The same board with one thing broken.
misere::GameState Broken(const Malformation& malformation) {
  return misere::model::Broken(WellFormedBoard(), malformation);
}

// The same board with one thing broken in the set-up that the layout reads, the heaps in play
// left well formed: as SET stores it before it copies the initial heaps into play.
misere::GameState BrokenSetUp(const Malformation& malformation) {
  misere::GameState state = WellFormedBoard();
  state.HeapCount = malformation.HeapCount;
  if (malformation.Slot >= 0) state.InitialHeaps[malformation.Slot] = malformation.Size;
  state.Heaps.fill(0);
  return state;
}

class MalformedBoardDeathTest : public ::testing::TestWithParam<Malformation> {};

TEST_P(MalformedBoardDeathTest, NothingIsDrawn) {
  const misere::GameState state = Broken(GetParam());
  int changes = 0;
  TCanvas canvas(QSize(kBoardWidth, kBoardHeight), [&changes](const QRect&) { ++changes; });
  changes = 0;
  EXPECT_DEBUG_DEATH(DrawBoard(canvas, state, misere::RuleVariant::MisereSubtraction), kAssertion);
  // A debug build drew, if at all, in the child that died.
  if (kReleaseBuild) {
    EXPECT_EQ(changes, 0);
  }
}

TEST_P(MalformedBoardDeathTest, NothingIsHit) {
  const misere::GameState state = Broken(GetParam());
  std::optional<Token> hit = Token{};
  // The centre of heap 0's first token, there in the well-formed board.
  EXPECT_DEBUG_DEATH(hit = TokenAt(state, 30 + 69 / 2, state.RowTop), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(hit, std::nullopt);
  }
}

TEST_P(MalformedBoardDeathTest, NoHeapsAreDescribed) {
  const misere::GameState state = Broken(GetParam());
  QString text = QStringLiteral("unchanged");
  EXPECT_DEBUG_DEATH(text = HeapsText(state), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(text, QString());
  }
}

TEST_P(MalformedBoardDeathTest, LayoutIsThatOfAnEmptyBoard) {
  misere::GameState state = BrokenSetUp(GetParam());
  EXPECT_DEBUG_DEATH(ComputeLayout(state), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(state.RowHeight, 250);
    EXPECT_EQ(state.TokenWidth, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedBoardDeathTest,
                         ::testing::ValuesIn(misere::model::kMalformations),
                         [](const auto& p) { return std::string(p.param.Name); });

// The well-formed board the cases above break: the same calls draw and hit.
TEST(WellFormedBoard, IsDrawnAndHit) {
  misere::GameState state = WellFormedBoard();
  int changes = 0;
  TCanvas canvas(QSize(kBoardWidth, kBoardHeight), [&changes](const QRect&) { ++changes; });
  changes = 0;
  DrawBoard(canvas, state, misere::RuleVariant::MisereNim);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(TokenAt(state, 30 + 69 / 2, state.RowTop), (Token{0, 0}));
  EXPECT_EQ(HeapsText(state), "10 10 10 10 10 10 10");
}

}  // namespace
