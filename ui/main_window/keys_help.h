#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QWidget;

// F1: the program's keys and where its documentation lies, in Persian, in a
// right-to-left box over `over`.
struct KeyLine {
  QString what;  // Persian
  QKeySequence keys;
};

// The text of the box: a line for each of `keys` (the actions on the whole
// design, as the window names them), then the keys of the boxes and the
// windows, then the documentation.
QString KeysHelpText(const QList<KeyLine>& keys);

void ShowKeysHelp(QWidget& over, const QList<KeyLine>& keys);
