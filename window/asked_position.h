#pragma once

// The position a player asks the window to start on, by the program's arguments
// ("--heaps 4,2,3 --set 2,5,6") or, in a browser, by the page's link ("?heaps=4,2,3&set=2,5,6"),
// and the language the window speaks ("--lang en"). The window then starts as if the player had
// typed the position and pressed SET. A position that is wrong in any part changes nothing: the
// window starts as it always does, and once it shows, a box says what is wrong, in the language
// asked for when that part was right. Asked nothing, the window starts as it always does.

#include <QStringList>
#include <string_view>

#include "start_position.h"

class TForm1;

// The arguments after the program's name, or a page's query, read against the translations the
// program carries.
misere::StartReading ReadAskedArguments(const QStringList& arguments);
misere::StartReading ReadAskedQuery(std::string_view query);

// From what the program was started with: its arguments, or in a browser the page's link.
misere::StartReading AskedStart();

// Speaks the language asked for from now on, or the window's own when none was. Before the
// window is made, as it takes its texts when it is made.
void UseAskedLanguage(const misere::StartReading& asked);

// The position typed and set, or the box that refuses it. Before the window shows.
void StartAsAsked(TForm1& form, const misere::StartReading& asked);
