/*
 * Keeps the moves and the running heaps of the latest game, and finds mistakes lazily: Mistakes
 * fills a cache in each game whose rules match, and Made and Undone empty the latest game's. Both
 * do nothing until Start has added a game.
 */
#include "game_log.h"

#include <algorithm>

void GameLog::Start(const misere::GameState& start, misere::RuleVariant variant,
                    misere::Movers movers) {
  games_.push_back({start, variant, movers, {}, start.Heaps, std::nullopt});
}

void GameLog::Made(const std::vector<MoveMade>& moves) {
  if (games_.empty()) return;
  Game& game = games_.back();
  game.Mistakes.reset();
  for (const MoveMade& made : moves) {
    auto& heap = game.Heaps.at(static_cast<std::size_t>(made.Heap));
    // MoveMade tells the tokens taken but Move the size left, so the running heap converts one to
    // the other: 3 taken from 7 is kept as 4.
    heap -= made.Taken;
    game.Moves.push_back({made.Heap, heap});
  }
}

void GameLog::Undone(std::size_t count) {
  if (games_.empty()) return;
  Game& game = games_.back();
  game.Mistakes.reset();
  count = std::min(count, game.Moves.size());
  game.Moves.resize(game.Moves.size() - count);
  // A move holds no earlier size to go back to, so the heaps are replayed from the start.
  game.Heaps = game.Start.Heaps;
  for (const misere::Move& move : game.Moves) {
    game.Heaps.at(static_cast<std::size_t>(move.Heap)) = move.NewSize;
  }
}

std::vector<misere::PracticePosition> GameLog::Mistakes(const misere::GameState& rules,
                                                        misere::RuleVariant variant) const {
  std::vector<misere::PracticePosition> found;
  for (const Game& game : games_) {
    const bool sameRules =
        game.Variant == variant && (variant == misere::RuleVariant::MisereNim ||
                                    game.Start.SubtractionSet == rules.SubtractionSet);
    if (!sameRules) continue;
    if (!game.Mistakes) {
      game.Mistakes = misere::PracticeFromMistakes(game.Start, variant, game.Moves, game.Movers);
    }
    for (const auto& position : *game.Mistakes) {
      if (std::find(found.begin(), found.end(), position) == found.end()) found.push_back(position);
    }
  }
  return found;
}
