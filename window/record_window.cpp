#include "record_window.h"

#include <QKeyEvent>
#include <QScreen>

#include "translation.h"

namespace {

constexpr int kWidth = 420;
// Red on white is read as well as black, and the row's words say "mistake" without it.
const QColor kMistakeColour(192, 0, 0);

}  // namespace

RecordWindow::RecordWindow(QWidget& game) : QListWidget(&game) {
  setWindowFlag(Qt::Window);
  setWindowTitle(Text(QT_TRANSLATE_NOOP("misere", "棋譜")));
  setAccessibleName(windowTitle());
  setFont(game.font());
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (OnChosen) OnChosen(row(item));
  });
}

void RecordWindow::Show(const GameRecord& record) {
  if (record.Started() != shownList_) shown_.clear();
  shownList_ = record.Started();
  std::size_t same = 0;
  while (same < shown_.size() && same < record.Count() && shown_[same] == record.At(same)) ++same;
  while (static_cast<std::size_t>(count()) > same) delete takeItem(count() - 1);
  shown_.resize(same);
  for (std::size_t index = same; index < record.Count(); ++index) {
    const RecordRow row = RecordRowOf(record, index);
    auto* item = new QListWidgetItem(row.Text, this);
    if (row.Mistake) item->setForeground(kMistakeColour);
    shown_.push_back(record.At(index));
  }
  if (count() > 0) setCurrentRow(count() - 1);
}

void RecordWindow::PlaceBeside(const QWidget& game) {
  const QRect frame = game.frameGeometry();
  const QRect screen = game.screen()->availableGeometry();
  // The frame the desktop will add is not known before the window shows; the game's stands in.
  const int border = frame.width() - game.width();
  const int width = kWidth + border;
  int x = frame.right() + 1;
  if (x + width > screen.right() + 1) x = frame.left() - width;
  if (x < screen.left()) x = screen.right() + 1 - width;
  resize(kWidth, game.height());
  move(x, frame.top());
}

void RecordWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QListWidget::keyPressEvent(event);
  close();
  if (OnClosedByKey) OnClosedByKey();
}
