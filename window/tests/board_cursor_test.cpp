// The keyboard's cursor on positions written as "8 2 8": where the keys take it, and where it
// lands when the heaps change under it.

#include <QTest>

#include "board_cursor.h"
#include "expected_texts.h"
#include "rules_model.h"
#include "test_classes.h"

namespace {

CursorKey KeyNamed(const QString& name) {
  if (name == "Up") return CursorKey::Up;
  if (name == "Down") return CursorKey::Down;
  if (name == "Left") return CursorKey::Left;
  if (name == "Right") return CursorKey::Right;
  if (name == "Home") return CursorKey::Home;
  return CursorKey::End;
}

misere::GameState Heaps(const QString& heaps) {
  return misere::model::Position(heaps.toStdString());
}

// "h i" as heap and token from 0, or "none".
QString Where(const BoardCursor& cursor) {
  const auto at = cursor.At();
  return at ? QStringLiteral("%1 %2").arg(at->Heap).arg(at->Index) : QStringLiteral("none");
}

struct Case {
  const char* Name;
  const char* Heaps;  // before the keys
  const char* Keys;
  const char* After;  // the heaps after a move, for the landing cases
  const char* Where;
};

// The cursor starts on the last token of the first heap that has any.
constexpr Case kKeyCases[] = {
    {"start", "0 5 3", "", "", "1 4"},
    {"down skips an empty heap", "3 0 5", "Down", "", "2 2"},
    {"a short heap cuts the column", "8 2 8", "Down", "", "1 1"},
    // The column is kept through the short heap.
    {"column comes back", "8 2 8", "Left Left Down Down", "", "2 5"},
    {"up after down", "8 2 8", "Left Down Up", "", "0 6"},
    {"nothing above the first", "8 2 8", "Up", "", "0 7"},
    {"nothing below the last with tokens", "8 2 0", "Down Down", "", "1 1"},
    {"home", "8 2 8", "Home", "", "0 0"},
    {"end after home", "8 2 8", "Home Right End", "", "0 7"},
    {"left stops at the first token", "3", "Home Left", "", "0 0"},
    {"right stops at the last token", "3", "Right", "", "0 2"},
    {"an empty board has no cursor", "0 0", "Down Home", "", "none"},
};

// After a move: the same token while it is there, else the heap's new last token, else the
// nearest heap with tokens (downwards on a tie), else nowhere.
constexpr Case kLandingCases[] = {
    {"token still there", "5 4 3", "Down Home", "5 2 3", "1 0"},
    {"the heap's new last token", "5 4 3", "Down", "5 2 3", "1 1"},
    {"tie goes down", "5 4 3", "Down", "5 0 3", "2 2"},
    // Up and Down keep the column the cursor had on the first heap.
    {"nearest above", "5 4 3 0 0", "Down Down Down", "5 4 0 0 0", "1 3"},
    {"nearer below", "5 0 0 4 0 2", "Down", "5 0 0 0 0 2", "5 1"},
    {"no token left", "5 4", "", "0 0", "none"},
    {"heap out of play", "1 1 1 1 9", "Down Down Down Down", "1 6", "1 0"},
};

void AddRows(const Case* first, const Case* last) {
  QTest::addColumn<QString>("heaps");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("where");
  for (const Case* row = first; row != last; ++row) {
    QTest::newRow(row->Name) << QString(row->Heaps) << QString(row->Keys) << QString(row->After)
                             << QString(row->Where);
  }
}

// Settles a new cursor on heaps, presses the keys, then settles it on after, if given.
QString CursorAfter(const QString& heaps, const QString& keys, const QString& after) {
  const misere::GameState start = Heaps(heaps);
  BoardCursor cursor;
  cursor.Settle(start);
  for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
    cursor.Move(start, KeyNamed(key));
  }
  if (!after.isEmpty()) cursor.Settle(Heaps(after));
  return Where(cursor);
}

}  // namespace

class BoardCursorTest : public QObject {
  Q_OBJECT
 private slots:
  void keysMoveTheCursor_data() { AddRows(std::begin(kKeyCases), std::end(kKeyCases)); }
  void keysMoveTheCursor() {
    QFETCH(QString, heaps);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, where);
    QCOMPARE(CursorAfter(heaps, keys, after), where);
  }

  void cursorLandsAfterTheHeapsChange_data() {
    AddRows(std::begin(kLandingCases), std::end(kLandingCases));
  }
  void cursorLandsAfterTheHeapsChange() { keysMoveTheCursor(); }

  void cursorIsToldInTheWindowsWords() {
    QCOMPARE(CursorText(Heaps("3 14"), {1, 4}), CursorAt(2, 5, 14));
  }
};

REGISTER_TEST_CLASS(BoardCursorTest);
#include "board_cursor_test.moc"
