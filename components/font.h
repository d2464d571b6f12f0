#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

// A font as a form describes it: a face name and a height in pixels, negative for the height of
// the characters without internal leading. Faces that are missing fall back to the listed ones.
struct TFont {
  QString Name;
  int Height = 0;
  QStringList Fallbacks;

  QFont ToQFont() const;
};

// Makes stand-ins for missing faces known to the application: Wine's Tahoma, when installed, has
// the metrics the window's captions were measured in.
void LoadSubstituteFonts();

// Whether a face able to show Japanese text is installed.
bool JapaneseFontAvailable();

// Tells the user that no Japanese face is installed, and how to get one. On Windows a program
// with a window has no console, so this is a warning box over the window; elsewhere a line on
// standard error, which the desktop's log or the terminal keeps.
void WarnJapaneseFontMissing(QWidget& window);
