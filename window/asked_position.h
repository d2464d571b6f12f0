#pragma once

// The position a player asks the window to start on, by the program's arguments
// ("--heaps 4,2,3 --set 2,5,6") or, in a browser, by the page's link ("?heaps=4,2,3&set=2,5,6").
// The window then starts as if the player had typed it and pressed SET. A position that is wrong
// in any part changes nothing: the window starts as it always does, and once it shows, a box says
// what is wrong. Asked nothing, the window starts as it always does.

#include <QStringList>
#include <string_view>

class TForm1;

// The arguments after the program's name.
void StartFromArguments(TForm1& form, const QStringList& arguments);
void StartFromQuery(TForm1& form, std::string_view query);

// From what the program was started with: its arguments, or in a browser the page's link. Before
// the window shows.
void StartAsAsked(TForm1& form);
