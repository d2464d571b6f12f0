/*
 * Grades a move by asking the analysis about the position before it, and a game by applying each
 * graded move before the next.
 */
#include "move_review.h"

#include "analysis.h"

namespace misere {

namespace {

GameState After(GameState state, Move move) {
  state.Heaps[move.Heap] = move.NewSize;
  return state;
}

}  // namespace

std::optional<MoveReview> ReviewMove(const GameState& before, RuleVariant variant, Move move) {
  const TakeValue value = ValueOfTake(before, variant, move);
  if (value == TakeValue::NotLegal) return std::nullopt;
  if (value == TakeValue::Winning) return MoveReview{MoveValue::Winning, std::nullopt};
  // In Nim with heaps 1 and 2, emptying the first leaves 2, which the opponent cuts to 1 to win.
  // Emptying the second would have won, so this is a mistake with Instead {1, 0}.
  if (!PlayerToMoveWins(before, variant)) return MoveReview{MoveValue::Losing, std::nullopt};
  // From a won position the hint's move keeps the win.
  return MoveReview{MoveValue::Mistake, HintMove(before, variant)};
}

std::optional<Move> Refutation(const GameState& before, RuleVariant variant, Move move) {
  // Must come first, because After indexes Heaps with the move unchecked.
  if (ValueOfTake(before, variant, move) != TakeValue::Losing) return std::nullopt;
  return HintMove(After(before, move), variant);
}

std::vector<MoveReview> ReviewGame(const GameState& start, RuleVariant variant,
                                   std::span<const Move> moves) {
  std::vector<MoveReview> reviews;
  GameState position = start;
  for (const Move move : moves) {
    const std::optional<MoveReview> review = ReviewMove(position, variant, move);
    // Stopping here keeps reviews[i] matched to moves[i].
    if (!review) break;
    reviews.push_back(*review);
    position = After(position, move);
  }
  return reviews;
}

}  // namespace misere
