#pragma once

struct CommandLine;

// The window, with line.designFile opened in it when one is named: returns
// the program's exit status when the window's exit button ends it, or 1 at
// once when there is no display to show it on.
int RunWindowCommand(int& argc, char** argv, const CommandLine& line);
