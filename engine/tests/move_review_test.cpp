#include "move_review.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "judged_positions.h"
#include "misere_search.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::kNim;
using testing::kSub;
using testing::ReadyPosition;

struct ReviewCase {
  RuleVariant variant;
  const char* heaps;
  const char* set;
  Move move;
  std::optional<MoveReview> review;
  std::optional<Move> refutation;
  friend std::ostream& operator<<(std::ostream& out, const ReviewCase& c) {
    return out << testing::VariantName(c.variant) << " heaps {" << c.heaps << "} set {" << c.set
               << "} " << c.move;
  }
};

class ReviewMoveTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewMoveTest, GivesTheKnownValueInsteadAndRefutation) {
  const ReviewCase& c = GetParam();
  const GameState before = ReadyPosition(c.heaps, c.set, c.variant);
  EXPECT_EQ(ReviewMove(before, c.variant, c.move), c.review);
  EXPECT_EQ(Refutation(before, c.variant, c.move), c.refutation);
}

constexpr MoveReview kWinning{MoveValue::Winning, std::nullopt};
constexpr MoveReview kLosing{MoveValue::Losing, std::nullopt};
constexpr MoveReview MistakeFor(Move instead) {
  return {MoveValue::Mistake, instead};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReviewMoveTest, ::testing::Values(
    // Values 0 1 1 2 1; heap 2 -> 9 leaves 0 1 2 2 1, nim-sum 0.
    ReviewCase{kSub, "22 6 14 5 17", "2 5 6", {2, 9}, kWinning, std::nullopt},
    // 20 has value 2, and 18 value 3 brings the nim-sum back to 0.
    ReviewCase{kSub, "22 6 14 5 17", "2 5 6", {0, 20}, MistakeFor({2, 9}), Move{0, 18}},
    // Heap 7 -> 2 leaves one 1; -> 5 leaves value 2, whose reply to 3 leaves one 1 again.
    ReviewCase{kSub, "7", "2 5 6", {0, 5}, MistakeFor({0, 2}), Move{0, 3}},
    ReviewCase{kSub, "7", "2 5 6", {0, 4}, std::nullopt, std::nullopt},  // 3 is not in the set
    ReviewCase{kSub, "3", "2 5 6", {0, 1}, kLosing, std::nullopt},  // the last move, forced
    // 22 6 5 5 17 has nim-sum 1, and 5 -> 4 is the lowest heap to mend it.
    ReviewCase{kNim, "22 6 14 5 17", "", {2, 5}, MistakeFor({2, 4}), Move{2, 4}},
    ReviewCase{kNim, "2 2", "", {0, 0}, kLosing, Move{1, 1}},  // leave the last token to take
    ReviewCase{kNim, "2 2", "", {0, 1}, kLosing, Move{1, 0}},
    ReviewCase{kNim, "1 1", "", {1, 0}, kWinning, std::nullopt},
    ReviewCase{kNim, "3 1", "", {0, 1}, MistakeFor({0, 0}), Move{0, 0}},
    ReviewCase{kNim, "1", "", {0, 0}, kLosing, std::nullopt},
    ReviewCase{kNim, "1", "", {1, 0}, std::nullopt, std::nullopt}));  // no such heap
// clang-format on

// A game of Nim from 3 1: a mistake, the win it gave away taken, the last token forced.
TEST(ReviewGame, ReviewsEachMoveWhereItWasMadeAndStopsAtAnIllegalOne) {
  const GameState start = ReadyPosition("3 1", "", kNim);
  const std::vector<Move> moves = {{0, 1}, {1, 0}, {0, 0}, {0, 0}};
  const std::vector<MoveReview> expected = {MistakeFor({0, 0}), kWinning, kLosing};
  EXPECT_EQ(ReviewGame(start, kNim, moves), expected);
  EXPECT_TRUE(ReviewGame(start, kNim, std::vector<Move>{{1, 1}}).empty());
}

class MoveReviewSearchTest : public ::testing::TestWithParam<testing::JudgedRules> {};

// Each legal move of every small position: its value, the move named instead of a mistake and
// the refutation of a losing move are what the search finds.
TEST_P(MoveReviewSearchTest, AgreesWithTheSearch) {
  const testing::JudgedRules& rules = GetParam();
  testing::MisereSearch search(rules.set);
  const GameState empty = testing::RulesState(rules);
  testing::ForEachHeaps(rules, [&](const std::vector<int>& heaps) {
    const GameState before = testing::WithHeaps(empty, heaps);
    const bool moverWins = search.PlayerToMoveWins(heaps);
    for (const Move move : testing::RulesMoves(before, rules.variant)) {
      const std::optional<MoveReview> review = ReviewMove(before, rules.variant, move);
      ASSERT_TRUE(review) << before << move;
      const std::vector<int> after = testing::After(heaps, move);
      const bool winning = !search.PlayerToMoveWins(after);
      const MoveValue value = winning     ? MoveValue::Winning
                              : moverWins ? MoveValue::Mistake
                                          : MoveValue::Losing;
      ASSERT_EQ(review->Value, value) << testing::HeapsText(before) << ": " << move;
      ASSERT_EQ(review->Instead.has_value(), value == MoveValue::Mistake);
      if (review->Instead) {
        ASSERT_TRUE(
            model::IsLegal(before, rules.variant, review->Instead->Heap, review->Instead->NewSize));
        ASSERT_FALSE(search.PlayerToMoveWins(testing::After(heaps, *review->Instead)))
            << testing::HeapsText(before) << ": " << *review->Instead;
      }

      const std::optional<Move> reply = Refutation(before, rules.variant, move);
      const GameState left = testing::WithHeaps(empty, after);
      const bool replyExpected = !winning && !testing::RulesMoves(left, rules.variant).empty();
      ASSERT_EQ(reply.has_value(), replyExpected) << testing::HeapsText(before) << ": " << move;
      if (reply) {
        ASSERT_TRUE(model::IsLegal(left, rules.variant, reply->Heap, reply->NewSize));
        ASSERT_FALSE(search.PlayerToMoveWins(testing::After(after, *reply)))
            << testing::HeapsText(left) << ": " << *reply;
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveReviewSearchTest, ::testing::ValuesIn(testing::kJudgedRules));

}  // namespace
}  // namespace misere
