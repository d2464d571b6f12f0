#pragma once

// What the program says in a terminal: the usage for --help and the version for --version, on
// standard output before any window is made, so that neither needs a display. (Arguments it
// refuses are said on standard error where the box is opened, in asked_position.cpp.)

#include <optional>

// The exit status once --help or --version has been answered; nothing when neither was asked
// for, and the window opens. The first of them among the arguments is answered, in the language
// that --lang asks for.
std::optional<int> AnswerInTerminal(int argc, char* argv[]);
