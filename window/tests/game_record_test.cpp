// The record of a game as the match keeps it, without a window: every move since PLAY with the
// heaps it was made on, the computer's opening and replies included, following undo and redo.

#include "game_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "match.h"

namespace {

using misere::PlayerMode;
using misere::RuleVariant;

constexpr RuleVariant kSubtraction = RuleVariant::MisereSubtraction;

misere::SubtractionSetFlags SetOf(std::initializer_list<int> members) {
  misere::SubtractionSetFlags set{};
  for (const int k : members) set[k] = true;
  return set;
}

// Under {2} every move takes two, so the computer's replies are known.
class GameRecordTest : public ::testing::Test {
 protected:
  void Start(std::int64_t size, PlayerMode mode) {
    ASSERT_FALSE(match.Set(
        1, [size](int) { return std::optional(size); }, SetOf({2}), kSubtraction));
    ASSERT_TRUE(std::holds_alternative<Played>(match.Play(SetOf({2}), kSubtraction, mode)));
  }
  void Take(int newSize, PlayerMode mode) { match.Take({0, newSize}, kSubtraction, mode); }

  // The movers of the moves that led to the position now, and the heap each was made on.
  std::vector<Mover> Movers() const {
    std::vector<Mover> movers;
    for (std::size_t i = 0; i < match.Recorded().Count(); ++i) {
      movers.push_back(match.Recorded().At(i).Made.Who);
    }
    return movers;
  }
  std::vector<int> HeapsBefore() const {
    std::vector<int> heaps;
    for (std::size_t i = 0; i < match.Recorded().Count(); ++i) {
      heaps.push_back(match.Recorded().Before(i).Heaps[0]);
    }
    return heaps;
  }

  misere::GameState game;
  Match match{game, 20270103};
};

TEST_F(GameRecordTest, KeepsTheComputersOpeningAndReplies) {
  Start(9, PlayerMode::HumanSecond);
  Take(5, PlayerMode::HumanSecond);
  EXPECT_EQ(Movers(), (std::vector{Mover::Computer, Mover::You, Mover::Computer}));
  EXPECT_EQ(HeapsBefore(), (std::vector{9, 7, 5}));
  EXPECT_EQ(match.Recorded().At(1).Move, (misere::Move{0, 5}));
  EXPECT_EQ(match.Recorded().Before(0).SubtractionSet, SetOf({2}));
}

TEST_F(GameRecordTest, FollowsUndoAndRedoAndANewMoveForgetsWhatCouldBeRedone) {
  constexpr PlayerMode kTwo = PlayerMode::TwoPlayers;
  Start(9, kTwo);
  Take(7, kTwo);
  Take(5, kTwo);
  Take(3, kTwo);
  const std::uint64_t undone = match.Recorded().At(2).Serial;
  ASSERT_TRUE(match.Undo());
  ASSERT_TRUE(match.Undo());
  EXPECT_EQ(HeapsBefore(), (std::vector{9}));
  const std::uint64_t kept = match.Recorded().At(0).Serial;
  ASSERT_TRUE(match.Redo());
  EXPECT_EQ(HeapsBefore(), (std::vector{9, 7}));
  EXPECT_EQ(match.Recorded().At(0).Serial, kept);
  // The same take again is a new move: the one undone is forgotten.
  Take(3, kTwo);
  EXPECT_EQ(HeapsBefore(), (std::vector{9, 7, 5}));
  EXPECT_FALSE(match.Redo());
  EXPECT_EQ(match.Recorded().Count(), 3U);
  EXPECT_NE(match.Recorded().At(2).Serial, undone);
  EXPECT_EQ(Movers(), (std::vector{Mover::FirstPlayer, Mover::SecondPlayer, Mover::FirstPlayer}));
}

TEST_F(GameRecordTest, PlayStartsANewList) {
  Start(9, PlayerMode::TwoPlayers);
  Take(7, PlayerMode::TwoPlayers);
  const int first = match.Recorded().Started();
  ASSERT_TRUE(
      std::holds_alternative<Played>(match.Play(SetOf({2}), kSubtraction, PlayerMode::TwoPlayers)));
  EXPECT_EQ(match.Recorded().Count(), 0U);
  EXPECT_NE(match.Recorded().Started(), first);
}

}  // namespace
