#pragma once

#include <QString>
#include <functional>

// The caption of every box: the program file's name without its directory, cut at the first full
// stop, every character after the first in lower case.
QString ApplicationTitle();
QString TitleFromProgramPath(const QString& path);

class QWidget;

// Every box belongs to a window and opens over it, modal, whether or not that window is the
// active one.

// Modal box with the text and an OK button, over owner's window; returns once it is closed.
void ShowMessage(QWidget& owner, const QString& text);
// The same, then closed calls once OK has closed the box: at once after it on the desktop, where
// the box is waited for; in a browser, where the handler ends with the box open, when it closes.
void ShowMessage(QWidget& owner, const QString& text, const std::function<void()>& closed);

// The first ShowMessage with a warning icon.
void ShowWarning(QWidget& owner, const QString& text);

// Modal error box for an exception's message, with a full stop appended unless the message is
// empty or already ends in a full stop or a character that sorts before it. The owner is null only
// when no window exists yet: start-up failed before it was made.
void ShowErrorBox(QWidget* owner, const QString& message);
QString ErrorBoxText(const QString& message);
