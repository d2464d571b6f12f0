#pragma once

// What the window says of a match, in its own words: the movers and their moves as screen readers
// are told them, the box that ends a game, and the refusals of a set-up and of a take.

#include <QString>
#include <QStringList>
#include <vector>

#include "game_state.h"
#include "match.h"
#include "set_up.h"

QString MoverWords(Mover mover);
QStringList MovesNotice(const std::vector<MoveMade>& moves);
QString GameEndWords(GameEnd end);
// The heaps as the board shows them.
QString BoardNotice(const misere::GameState& game);
// The hint's take, and who wins with best play.
QString HintNotice(const Hint& hint);
// SET's box; the check boxes hold the subtraction set.
QString SetUpRefusalWords(misere::SetUpRefusal refusal);
// The take refused, and the takes the set allows.
QString RefusalNotice(const TakeRefused& refused, const misere::SubtractionSetFlags& set);
