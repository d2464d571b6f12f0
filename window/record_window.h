#pragma once

#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWidget>
#include <functional>
#include <vector>

#include "game_record.h"
#include "record_words.h"

// A scroll bar that repaints only what a change of its value or range moves: a list that grows by
// a row a move, scrolled to its end, keeps its handle where it was for many moves, and the style
// draws a whole bar slowly.
class RecordScrollBar : public QScrollBar {
 public:
  explicit RecordScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PartNow(QStyle::SubControl part) const;
  // The parts that differ from the bar as last painted.
  void UpdateWhatMoved();

  bool updateDue_ = false;

  struct {
    QRect Handle;
    bool AtStart = false;
    bool AtEnd = false;
  } painted_;
};

// A list of rows of text on a model of its own: the list widget, which Qt's builds for the browser
// and for Windows leave out, in the few calls the record makes. Rows added at the end repaint only
// themselves, however long the list: a move adds a row or two to a list of hundreds.
class RecordList : public QListView {
 public:
  explicit RecordList(QWidget* parent);

  int count() const { return rows_->rowCount(); }
  QStandardItem* item(int row) const { return rows_->item(row); }
  int row(const QModelIndex& index) const { return index.row(); }
  int currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
  void setCurrentRow(int row) { setCurrentIndex(rows_->index(row, 0)); }
  QRect visualItemRect(const QStandardItem* item) const { return visualRect(item->index()); }
  void addItem(QStandardItem* item);
  void removeLast();

 protected:
  // The list lays out and repaints all its rows after any change to them; after rows added at the
  // end, the rows painted stay as they are and the new ones are painted.
  void doItemsLayout() override;
  // Each part of the region on its own: the list paints every row that meets the region's bounding
  // rectangle, and a row at the top with one at the bottom would repaint all of them.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The rows rect meets, across the list.
  QRect WholeRows(const QRect& rect) const;

  QStandardItemModel* rows_;
  // The first row added since the list was last laid out; -1 when none was, or when rows went.
  int firstAdded_ = -1;
  bool removed_ = false;
};

// The record of the game in a window of its own beside the game's: one row of the list a move,
// each a list item as screen readers read them. A mistake's row says so in its words and shows
// in red. Rows are judged once and kept while their moves stay in the record. The list sits in a
// plain window, which screen readers announce as a window when it becomes active.
class RecordWindow : public QWidget {
  // Found by its class among the game window's children.
  Q_OBJECT

 public:
  // A window of game's, which stays above it and closes with it.
  explicit RecordWindow(QWidget& game);

  // The row chosen by Enter or a double-click, by its index.
  std::function<void(int row)> OnChosen;
  // Escape closed the window.
  std::function<void()> OnClosedByKey;

  // The rows of record, the last of them current, at once.
  void Show(const GameRecord& record);
  // The same at once while the list has the focus, else at the next turn of the event loop, once
  // for all the moves of one click. Qt posts the game window's repaint below the queued call, so
  // the board still waits for the rows; a zero timer comes after the paint on Linux but before it
  // on Windows, and the rows cost about half a millisecond on a long game.
  void Follow(const GameRecord& record);
  // Beside the game window, on the side where the screen has room.
  void PlaceBeside(const QWidget& game);
  // The width that shows the longest row the record can have whole.
  int WholeRowsWidth() const;
  RecordList& List() const { return *list_; }
  // Gives the list the focus on its current row.
  void FocusCurrentRow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Each time the list gets the focus, its current row is made current anew once the window has
  // settled: Qt tells screen readers of a row only as it becomes current in a list that has the
  // focus, and they read the list alone otherwise.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  RecordList* list_;
  const GameRecord* followed_ = nullptr;
  bool showDue_ = false;
  // The serials of the moves shown.
  std::vector<std::uint64_t> shown_;
  int shownList_ = 0;
};
