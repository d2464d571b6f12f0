#pragma once

// What a screen reader hears of the game in a browser. Qt's WebAssembly platform hands nothing to
// the browser's accessibility, so the page keeps a layer of its own beside the canvas, in HTML and
// ARIA: a live region that tells what the game tells, and one that says what has the keyboard's
// focus. What a desktop reader hears (a control or a token getting the focus, a box being ticked,
// a notice showing) goes to it here, in the words a desktop reader takes from the same objects;
// elsewhere these do nothing, as the desktop's reader listens to the objects themselves.

#include <QAccessible>
#include <QString>

class QAbstractItemView;

// What is said of an object that gets the focus: its name, its kind, its state and its value,
// as "先手 radio button checked", "山の個数 text 5" or "山2 5/14".
QString FocusWords(QAccessibleInterface& object);

// What is said of a list's current row as it becomes current, as "2. 後手 山1から2個 — 勝ちの手":
// nothing while no row is current.
QString CurrentItemWords(QAbstractItemView& view);

// From now on, hands the page the window's control that gets the focus, and again when a key
// ticks or checks it.
void StartPageReader();

// Hands the page an accessibility event of the game's own objects: one that gets the focus, or a
// notice that shows.
void ShowInPageOf(QAccessibleEvent* event);

// Hands the page a text to tell as it stands, such as a box's.
void ShowInPage(const QString& text);
