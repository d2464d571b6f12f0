#pragma once

#include <QString>

// The caption of every box: the program file's name without its directory, cut at the first full
// stop, every character after the first in lower case.
QString ApplicationTitle();
QString TitleFromProgramPath(const QString& path);

// Modal box with the text and an OK button; returns once it is closed.
void ShowMessage(const QString& text);

// Modal error box for an exception's message, with a full stop appended unless the message is
// empty or already ends in a full stop or a character that sorts before it.
void ShowErrorBox(const QString& message);
QString ErrorBoxText(const QString& message);
