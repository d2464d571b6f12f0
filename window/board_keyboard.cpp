#include "board_keyboard.h"

#include <QKeyEvent>
#include <utility>

#include "board_focus_frame.h"
#include "board_reader.h"
#include "dispatch.h"

namespace {

constexpr std::pair<int, CursorKey> kCursorKeys[] = {
    {Qt::Key_Up, CursorKey::Up},     {Qt::Key_Down, CursorKey::Down},
    {Qt::Key_Left, CursorKey::Left}, {Qt::Key_Right, CursorKey::Right},
    {Qt::Key_Home, CursorKey::Home}, {Qt::Key_End, CursorKey::End}};

bool TakesToken(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

BoardKeyboard::BoardKeyboard(TForm& form, const misere::GameState& game, BoardCursor& cursor,
                             BoardReader& reader, BoardFocusFrame& frame,
                             std::function<bool()> gameOn, std::function<void(Token at)> take)
    : QObject(&form),
      form_(form),
      game_(game),
      cursor_(cursor),
      reader_(reader),
      frame_(frame),
      gameOn_(std::move(gameOn)),
      take_(std::move(take)) {
  form_.setFocusPolicy(Qt::TabFocus);
}

void BoardKeyboard::AddKey(int key, std::function<void()> action) {
  keys_[key] = std::move(action);
}

void BoardKeyboard::RemoveKey(int key) {
  keys_.erase(key);
}

void BoardKeyboard::PutCursor(Token at) {
  if (!gameOn_()) return;
  cursor_.Put(game_, at);
  Follow();
}

void BoardKeyboard::HeapsChanged() {
  cursor_.Settle(game_);
  Follow();
  reader_.ReportCursorLater();
}

void BoardKeyboard::Follow() {
  reader_.ReportChanges();
  frame_.Update();
}

void BoardKeyboard::FocusIn() {
  cursor_.Settle(game_);
  Follow();
  reader_.ReportFocus();
}

void BoardKeyboard::FocusOut() {
  reader_.FocusLeft();
  frame_.Update();
}

bool BoardKeyboard::KeyPressed(const QKeyEvent& event) {
  if (!form_.hasFocus()) return false;
  const int key = event.key();
  // A letter with Ctrl, Alt or Meta is a shortcut of the window's, not the board's key.
  const bool plain =
      !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (const auto own = keys_.find(key); plain && own != keys_.end()) {
    if (!event.isAutoRepeat()) Dispatch(form_, own->second);
    return true;
  }
  for (const auto& [code, move] : kCursorKeys) {
    if (key != code) continue;
    if (gameOn_() && cursor_.Move(game_, move)) {
      reader_.ReportChanges();
      reader_.ReportCursor();
      frame_.Update();
    }
    return true;
  }
  if (!TakesToken(key)) return false;
  // A held key would take again and again; a mouse button takes once a press. With no game on,
  // the click itself takes nothing.
  if (!event.isAutoRepeat()) Take();
  return true;
}

void BoardKeyboard::Take() {
  const auto at = cursor_.At();
  // A finished game keeps its last tokens on the board, but no key takes them.
  if (!gameOn_() || !at) return;
  Dispatch(form_, [&] { take_(*at); });
}
