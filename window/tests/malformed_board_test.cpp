// The board's functions refuse a malformed position: debug builds stop at the assertion, release
// builds lay out, draw and hit nothing.

#include <gtest/gtest.h>

#include <climits>

#include "board.h"

namespace {

#ifdef NDEBUG
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

constexpr const char* kAssertion = "IsWellFormed";

struct Malformed {
  const char* name;
  std::int32_t heapCount;
  std::int32_t slot;  // heap given a bad size, or -1
  std::int32_t size;
};

// Seven heaps of 10 laid out as SET would, then one thing broken.
misere::GameState Broken(const Malformed& c) {
  misere::GameState state;
  state.HeapCount = 7;
  state.InitialHeaps.fill(10);
  state.Heaps.fill(10);
  ComputeLayout(state);
  state.HeapCount = c.heapCount;
  if (c.slot >= 0) state.Heaps[c.slot] = c.size;
  return state;
}

class MalformedBoardDeathTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedBoardDeathTest, NothingIsDrawn) {
  const misere::GameState state = Broken(GetParam());
  int changes = 0;
  TCanvas canvas(QSize(kBoardWidth, kBoardHeight), [&changes](const QRect&) { ++changes; });
  changes = 0;
  EXPECT_DEBUG_DEATH(DrawBoard(canvas, state, misere::RuleVariant::MisereSubtraction), kAssertion);
  EXPECT_EQ(changes, 0);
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
  misere::GameState state = Broken(GetParam());
  EXPECT_DEBUG_DEATH(ComputeLayout(state), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(state.RowHeight, 250);
    EXPECT_EQ(state.TokenWidth, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedBoardDeathTest,
                         ::testing::Values(Malformed{"CountMinusOne", -1, -1, 0},
                                           Malformed{"CountEight", 8, -1, 0},
                                           Malformed{"CountMostNegative", INT_MIN, -1, 0},
                                           Malformed{"FirstHeapMinusOne", 7, 0, -1},
                                           Malformed{"LastHeap200", 7, 6, 200},
                                           Malformed{"MiddleHeapHuge", 7, 3, INT_MAX}),
                         [](const auto& p) { return std::string(p.param.name); });

// The well-formed board the cases above break: the same calls draw and hit.
TEST(WellFormedBoard, IsDrawnAndHit) {
  misere::GameState state = Broken({"none", 7, -1, 0});
  int changes = 0;
  TCanvas canvas(QSize(kBoardWidth, kBoardHeight), [&changes](const QRect&) { ++changes; });
  changes = 0;
  DrawBoard(canvas, state, misere::RuleVariant::MisereNim);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(TokenAt(state, 30 + 69 / 2, state.RowTop), (Token{0, 0}));
  EXPECT_EQ(HeapsText(state), "10 10 10 10 10 10 10");
}

}  // namespace
