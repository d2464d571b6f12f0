#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "canvas.h"
#include "colors.h"
#include "font.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A top-level window whose client area is a canvas. The handlers run through the application's
// dispatch: OnCreate once the form and its controls exist, OnPaint whenever the window repaints
// (before the canvas is shown), OnMouseDown for a press on the client area outside any control.
// The others run as the events come: OnPaintOver after the canvas is shown, to paint over it;
// OnKeyDown for a key pressed while the form itself has the focus or that a control let pass,
// which returns whether it used the key; OnFocusIn and OnFocusOut as the form itself gets and
// loses the focus.
class TPopupMenu;

class TForm : public QWidget {
 public:
  TForm(int ClientWidth, int ClientHeight);
  ~TForm() override;

  void SetCaption(const QString& Caption) { setWindowTitle(Caption); }
  void SetColor(TColor Color);
  void SetFont(const TFont& Font);
  // Places the window at the centre of its screen when it is first shown, once its frame is known;
  // on a screen lower than the window, at the top of the screen's free area.
  void CentreOnScreen() { centreOnShow_ = true; }

  TCanvas* Canvas() { return canvas_.get(); }
  // Shown by the Menu key or Shift+F10 while the window itself has the focus. A right-click is a
  // mouse press like any other and shows nothing.
  void SetPopupMenu(TPopupMenu* Menu) { popupMenu_ = Menu; }

  std::function<void()> OnCreate;
  std::function<void()> OnPaint;
  std::function<void(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
  std::function<void()> OnPaintOver;
  std::function<bool(const QKeyEvent& Key)> OnKeyDown;
  std::function<void()> OnFocusIn;
  std::function<void()> OnFocusOut;

  // Runs OnCreate and orders the focus chain by the controls' tab orders. Done once, after the
  // derived form has placed its controls.
  void Create();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ApplyTabOrder();

  std::unique_ptr<TCanvas> canvas_;
  TPopupMenu* popupMenu_ = nullptr;
  bool painting_ = false;
  bool centreOnShow_ = false;
};

// Creates a form and runs its creation step.
template <typename Form>
std::unique_ptr<Form> MakeForm() {
  auto form = std::make_unique<Form>();
  form->Create();
  return form;
}
