#include "record_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "record_row_delegate.h"
#include "translation.h"

namespace {

constexpr int kWidth = 420;
constexpr int kHandleEdge = 3;
// Red on white is read as well as black, and the row's words say "mistake" without it.
const QColor kMistakeColour(192, 0, 0);

}  // namespace

RecordList::RecordList(QWidget* parent) : QListView(parent), rows_(new QStandardItemModel(this)) {
  setModel(rows_);
  setVerticalScrollBar(new RecordScrollBar(this));
  setItemDelegate(new RecordRowDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QRect RecordScrollBar::PartNow(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void RecordScrollBar::sliderChange(SliderChange change) {
  // A bar that shows itself as the list scrolls does so in the base class.
  if (style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
    return QScrollBar::sliderChange(change);
  }
  // Judged once the list is done with the bar: it grows the range, which leaves the end for a
  // moment, and then moves the value back to the end. The window's request to repaint, posted at a
  // lower priority, waits behind this.
  if (updateDue_) return;
  updateDue_ = true;
  QMetaObject::invokeMethod(
      this, [this] { UpdateWhatMoved(); }, Qt::QueuedConnection);
}

void RecordScrollBar::UpdateWhatMoved() {
  updateDue_ = false;
  const QRect handle = PartNow(QStyle::SC_ScrollBarSlider);
  // The style draws the handle's edge and shadow a little outside the handle's rectangle.
  const QMargins edge(0, kHandleEdge, 0, kHandleEdge);
  if (handle != painted_.Handle) update(handle.united(painted_.Handle).marginsAdded(edge));
  if ((value() == minimum()) != painted_.AtStart) update(PartNow(QStyle::SC_ScrollBarSubLine));
  if ((value() == maximum()) != painted_.AtEnd) update(PartNow(QStyle::SC_ScrollBarAddLine));
}

void RecordScrollBar::paintEvent(QPaintEvent* event) {
  painted_ = {PartNow(QStyle::SC_ScrollBarSlider), value() == minimum(), value() == maximum()};
  QScrollBar::paintEvent(event);
}

void RecordList::addItem(QStandardItem* item) {
  if (firstAdded_ < 0) firstAdded_ = count();
  rows_->appendRow(item);
}

void RecordList::removeLast() {
  removed_ = true;
  rows_->removeRow(count() - 1);
}

void RecordList::doItemsLayout() {
  const bool onlyAdded = firstAdded_ >= 0 && !removed_ && isVisible();
  const int firstAdded = firstAdded_;
  firstAdded_ = -1;
  removed_ = false;
  if (!onlyAdded) return QListView::doItemsLayout();
  // The attribute that update() reads, rather than setUpdatesEnabled(), which repaints everything
  // when updates are enabled again.
  viewport()->setAttribute(Qt::WA_UpdatesDisabled);
  QListView::doItemsLayout();
  viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
  for (int row = firstAdded; row < count(); ++row) {
    viewport()->update(visualRect(rows_->index(row, 0)));
  }
}

QRect RecordList::WholeRows(const QRect& rect) const {
  QRect rows(0, rect.top(), viewport()->width(), rect.height());
  const QModelIndex first = indexAt(QPoint(0, rect.top()));
  const QModelIndex last = indexAt(QPoint(0, rect.bottom()));
  if (first.isValid()) rows.setTop(visualRect(first).top());
  if (last.isValid()) rows.setBottom(visualRect(last).bottom());
  return rows;
}

void RecordList::paintEvent(QPaintEvent* event) {
  if (event->region().rectCount() <= 1) return QListView::paintEvent(event);
  // Bands of whole rows that share none: a row painted twice would draw its text over itself.
  std::vector<QRect> rows;
  for (const QRect& rect : event->region()) rows.push_back(WholeRows(rect));
  // Not std::ranges::sort: the browser's C++ library lacks it.
  std::sort(rows.begin(), rows.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  std::vector<QRect> bands;
  for (const QRect& band : rows) {
    if (!bands.empty() && bands.back().bottom() >= band.top()) {
      bands.back() = bands.back().united(band);
    } else {
      bands.push_back(band);
    }
  }
  for (const QRect& band : bands) {
    QPaintEvent part(band);
    QListView::paintEvent(&part);
  }
}

RecordWindow::RecordWindow(QWidget& game) : QWidget(&game), list_(new RecordList(this)) {
  setWindowFlag(Qt::Window);
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("misere", "棋譜")));
  setFont(game.font());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  setFocusProxy(list_);
  list_->installEventFilter(this);
  list_->setAccessibleName(windowTitle());
  // Rows of one line each: a row added lays out only itself, however long the game.
  list_->setUniformItemSizes(true);
  connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
    if (OnChosen) OnChosen(index.row());
  });
}

void RecordWindow::Follow(const GameRecord& record) {
  followed_ = &record;
  if (list_->hasFocus()) return Show();
  if (showDue_) return;
  showDue_ = true;
  QTimer::singleShot(0, this, [this] { Show(); });
}

void RecordWindow::Show(const GameRecord& record) {
  followed_ = &record;
  Show();
}

void RecordWindow::Show() {
  showDue_ = false;
  const GameRecord& record = *followed_;
  if (record.Started() != shownList_) shown_.clear();
  shownList_ = record.Started();
  // Moves are added at the end, or after a few undone: the rows kept are found from there.
  std::size_t same = std::min(shown_.size(), record.Count());
  while (same > 0 && shown_[same - 1] != record.At(same - 1).Serial) --same;
  while (static_cast<std::size_t>(list_->count()) > same) {
    list_->removeLast();
  }
  shown_.resize(same);
  for (std::size_t index = same; index < record.Count(); ++index) {
    const RecordRow row = RecordRowOf(record, index);
    auto* item = new QStandardItem(row.Text);
    item->setEditable(false);
    if (row.Mistake) item->setForeground(kMistakeColour);
    list_->addItem(item);
    shown_.push_back(record.At(index).Serial);
  }
  if (list_->count() > 0) list_->setCurrentRow(list_->count() - 1);
}

void RecordWindow::FocusCurrentRow() {
  activateWindow();
  list_->setFocus(Qt::ActiveWindowFocusReason);
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, this, [this] {
      const int row = list_->currentRow();
      if (row < 0 || !list_->hasFocus()) return;
      list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
      list_->setCurrentRow(row);
    });
  }
  return QWidget::eventFilter(watched, event);
}

int RecordWindow::WholeRowsWidth() const {
  const QFontMetrics metrics(list_->font());
  int text = 0;
  for (const QString& row : LongestRecordRows())
    text = std::max(text, metrics.horizontalAdvance(row));
  // Besides the text: the list's frame, its scroll bar, and the row's and its text's margins.
  const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
  return text + 2 * list_->frameWidth() + scrollBar + 4 * margin;
}

void RecordWindow::PlaceBeside(const QWidget& game) {
  const QRect frame = game.frameGeometry();
  const QRect screen = game.screen()->availableGeometry();
  // The frame the desktop will add is not known before the window shows; the game's stands in.
  const int border = frame.width() - game.width();
  const int right = screen.right() - frame.right() - border;
  const int left = frame.left() - screen.left() - border;
  // As wide as the longest row where the room beside the game window allows, so that a mistake's
  // row is read whole. Where neither side has room, it stands narrow at the screen's right edge.
  const int wanted = std::max(kWidth, WholeRowsWidth());
  int width = kWidth;
  int x = screen.right() + 1 - (kWidth + border);
  if (right >= kWidth) {
    width = std::min(wanted, right);
    x = frame.right() + 1;
  } else if (left >= kWidth) {
    width = std::min(wanted, left);
    x = frame.left() - width - border;
  }
  resize(width, game.height());
  move(x, frame.top());
}

void RecordWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  close();
  if (OnClosedByKey) OnClosedByKey();
}
