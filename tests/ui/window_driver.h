#pragma once

#include <QString>
#include <string_view>

class QLineEdit;
class QPushButton;
class QWidget;

// What a test does to the main window, the way a user would: read a box,
// press a button, pick a diameter.
namespace window_driver {

// A text of the core, UTF-8, as the widgets hold it.
QString Utf8(std::string_view text);

QLineEdit* Box(const QWidget& window, const char* name);
QPushButton* Button(const QWidget& window, const char* name);
QString BoxText(const QWidget& window, const char* name);

// Presses a button with the mouse.
void Click(const QWidget& window, const char* button);

// Clicks the list item at `index` of List1, scrolling it into view first.
void ChooseDiameter(const QWidget& window, int index);

// Every text box of the window by name, with its text.
QString AllBoxTexts(const QWidget& window);

}  // namespace window_driver
