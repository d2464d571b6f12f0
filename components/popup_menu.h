#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;

// A context menu: items with a caption, the shortcut shown beside it, and a handler run as every
// handler is (dispatch.h). Shown by the controls it is given to (TPanel::SetPopupMenu,
// TForm::SetPopupMenu) and by Shift+F10 and the Menu key, which open the menu of whatever has the
// focus.
class TPopupMenu : public QMenu {
 public:
  // owner is the window whose keys reach the items' shortcuts.
  explicit TPopupMenu(QWidget* owner);

  // An item. A shortcut is active in the whole window; a single letter is shown only, for the
  // control that has the focus takes such a key as its own (see TForm::SetPopupMenu).
  QAction* Add(const QString& caption, const QList<QKeySequence>& shortcuts,
               std::function<void()> onClick);
  // An item that is ticked or not; onClick runs after the tick changed.
  QAction* AddCheckable(const QString& caption, const QList<QKeySequence>& shortcuts,
                        std::function<void()> onClick);
  // An item of a group of which exactly one is ticked.
  QAction* AddRadio(QActionGroup& group, const QString& caption, std::function<void()> onClick);

  // Runs just before the menu shows, so that its items show the state of the moment.
  std::function<void()> OnPopup;

  // Shows the menu at a point of the screen, without waiting for it to close. Opened by a key, it
  // starts on its first item, which a screen reader then says.
  void Popup(const QPoint& at, bool byKeyboard);

 private:
  QWidget& owner_;
};
