#pragma once

#include <QGlyphRun>
#include <QList>
#include <QStyledItemDelegate>
#include <unordered_map>

// Paints a row of the record as the style paints an item of a list, with its text laid out once:
// the style lays out and elides a row's text anew each time it paints it, which takes longer than
// a move, and a move repaints rows it does not change (the row that was current, every row when a
// fractional display scale makes the list repaint as it scrolls).
class RecordRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The list, its rows all of one size, asks the first row's size each time it lays them out.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // A row's text as the style would draw it in a rectangle, elided to its width.
  struct LaidOut {
    // Shaped once: a layout drawn shapes its text again.
    QList<QGlyphRun> Glyphs;
    QPointF At;
  };
  const LaidOut& TextOf(const QStyleOptionViewItem& item) const;
  // The rectangle the style gives the text, which depends on the row's size and not on its text:
  // the style lays the text out to find it.
  QRect TextRectOf(const QStyleOptionViewItem& item) const;

  // By the text, the font and the row's size, everything that decides the layout; emptied
  // when it holds more rows than a few long games have.
  mutable std::unordered_map<QString, LaidOut> laidOut_;
  // By the font and the row's size, relative to the row.
  mutable std::unordered_map<QString, QRect> textRects_;
  // By the text and the font.
  mutable std::unordered_map<QString, QSize> sizes_;
};
