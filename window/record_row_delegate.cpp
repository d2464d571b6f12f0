/*
 * Draws a list row in layers: the style paints the item stripped of its text and focus frame, then
 * the row's glyphs go on top, and the frame last. paint gets the glyphs through TextOf, which on a
 * miss elides and shapes the text to the width TextRectOf gives. The results sit in mutable maps
 * filled from const methods, while the colour is picked at each painting and is not kept.
 */
#include "record_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

// The limit for laidOut_ and sizes_ each: with 8192 entries held, the next new key empties the map
// and starts it again at one.
constexpr std::size_t kRowsKept = 8192;

QStyle& StyleOf(const QStyleOptionViewItem& item) {
  return item.widget ? *item.widget->style() : *QApplication::style();
}

// The text's rectangle within the row, as the style insets it.
QRect TextRect(const QStyleOptionViewItem& item) {
  QStyle& style = StyleOf(item);
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
  return style.subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
      .adjusted(margin, 0, -margin, 0);
}

QTextOption TextOption(const QStyleOptionViewItem& item) {
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  option.setTextDirection(item.direction);
  option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
  return option;
}

// One line of width; its height.
qreal LayOutLine(QTextLayout& layout, int width) {
  // QTextLayout takes new lines only between beginLayout and endLayout. Just the first is made, so
  // text past a line break is not laid out; an invalid line leaves the height 0.
  layout.beginLayout();
  QTextLine line = layout.createLine();
  qreal height = 0;
  if (line.isValid()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    height = line.height();
  }
  layout.endLayout();
  return height;
}

// A disabled row keeps the disabled colours even in an inactive window. initStyleOption has put
// the model's foreground into the palette's Text, so a mistake's red shows until the row is
// selected and takes HighlightedText.
QColor TextColour(const QStyleOptionViewItem& item) {
  QPalette::ColorGroup group =
      item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) {
    group = QPalette::Inactive;
  }
  const bool selected = item.state & QStyle::State_Selected;
  return item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
}

void DrawFocusFrame(QPainter& painter, const QStyleOptionViewItem& item) {
  QStyle& style = StyleOf(item);
  QStyleOptionFocusRect frame;
  frame.QStyleOption::operator=(item);
  frame.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, item.widget);
  frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  const QPalette::ColorGroup group =
      item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  const bool selected = item.state & QStyle::State_Selected;
  frame.backgroundColor =
      item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
  style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, item.widget);
}

}  // namespace

const RecordRowDelegate::LaidOut& RecordRowDelegate::TextOf(
    const QStyleOptionViewItem& item) const {
  const QString key = QStringLiteral("%1|%2|%3x%4")
                          .arg(item.text, item.font.key())
                          .arg(item.rect.width())
                          .arg(item.rect.height());
  if (const auto found = laidOut_.find(key); found != laidOut_.end()) return found->second;
  // Emptied before the new entry goes in, so the reference returned stays valid until a later miss
  // empties the map; paint is done with it by then.
  if (laidOut_.size() >= kRowsKept) laidOut_.clear();
  const QRect rect = TextRectOf(item);
  const QTextOption option = TextOption(item);
  // The text as it is when it fits.
  const QString shown =
      QFontMetrics(item.font).elidedText(item.text, item.textElideMode, rect.width());
  QTextLayout layout(shown, item.font);
  layout.setTextOption(option);
  const qreal height = LayOutLine(layout, rect.width());
  LaidOut text{layout.glyphRuns(), QPointF(rect.x(), rect.y() + (rect.height() - height) / 2.0)};
  return laidOut_.emplace(key, std::move(text)).first->second;
}

// The map holds the rectangle with the row's corner taken off, so rows of one size share an entry:
// text at (5, 42) in a row at (0, 40) is kept as (5, 2), and comes back as (5, 82) for a row at
// (0, 80).
QRect RecordRowDelegate::TextRectOf(const QStyleOptionViewItem& item) const {
  const QString key = QStringLiteral("%1|%2x%3")
                          .arg(item.font.key())
                          .arg(item.rect.width())
                          .arg(item.rect.height());
  auto found = textRects_.find(key);
  if (found == textRects_.end()) {
    found = textRects_.emplace(key, TextRect(item).translated(-item.rect.topLeft())).first;
  }
  return found->second.translated(item.rect.topLeft());
}

QSize RecordRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QString key = index.data(Qt::DisplayRole).toString() + u'|' + option.font.key();
  auto found = sizes_.find(key);
  if (found == sizes_.end()) {
    if (sizes_.size() >= kRowsKept) sizes_.clear();
    found = sizes_.emplace(key, QStyledItemDelegate::sizeHint(option, index)).first;
  }
  return found->second;
}

void RecordRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // The style's item without its text and its focus frame, which the style draws over the text.
  QStyleOptionViewItem bare = item;
  bare.text.clear();
  bare.state &= ~QStyle::State_HasFocus;
  StyleOf(item).drawControl(QStyle::CE_ItemViewItem, &bare, painter, item.widget);
  // The list paints its other rows with the same painter, so the pen and the clip must not outlast
  // this one.
  painter->save();
  painter->setClipRect(item.rect);
  if (!item.text.isEmpty()) {
    const LaidOut& text = TextOf(item);
    painter->setPen(TextColour(item));
    for (const QGlyphRun& glyphs : text.Glyphs) painter->drawGlyphRun(text.At, glyphs);
  }
  if (item.state & QStyle::State_HasFocus) DrawFocusFrame(*painter, item);
  painter->restore();
}
