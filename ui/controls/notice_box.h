#pragma once

class QString;
class QWidget;

// Shows a Persian notice about a file in a right-to-left message box over
// `parent`. Does not wait for the user: the box closes itself when read.
void ShowFileNotice(QWidget& parent, const QString& notice);
