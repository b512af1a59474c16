#pragma once

#include <QString>
#include <functional>

class Boxes;

// The window's design as plain text for a mail or a spreadsheet: one line
// for each input and each result, its label, a tab, and its value as the
// box shows it (blanks collapsed). Every input has its line; a result box
// that is empty, or holds a result of an earlier design (`earlier`), has
// none: the summary never reports another design's figures as this one's.
// A result's `note` (which limit governs it), when there is one, follows its
// value in the same cell.
QString DesignSummary(const Boxes& boxes, const std::function<bool(const char* box)>& earlier = {},
                      const std::function<QString(const char* box)>& note = {});
