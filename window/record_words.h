#pragma once

// What the window says of the record of a game: its rows, each move's value for its mover, the
// reply that refutes a losing move, and the sum of a finished game's mistakes.

#include <QString>
#include <QStringList>
#include <optional>

#include "game_record.h"
#include "move_review.h"

// A take's value, as the board's marks call it.
extern const char* const kWinningTake;
extern const char* const kLosingTake;

// A row of the record: the move, its value and, for a losing move, its refutation.
struct RecordRow {
  QString Text;
  bool Mistake = false;
};

// The move at index of the record, judged by the engine.
RecordRow RecordRowOf(const GameRecord& record, std::size_t index);
// Rows as long as any of the record's can be, one for each mover: a mistake on the largest heaps,
// late in the longest game, with its refutation.
QStringList LongestRecordRows();
// The reply that wins against the losing move made on before; empty when there is none.
QString RefutationNotice(const misere::GameState& before, misere::RuleVariant variant,
                         misere::Move move);
// The mistakes of the human players among the moves that led to the position now.
QString ReviewNotice(const GameRecord& record);
