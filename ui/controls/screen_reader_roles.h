#pragma once

class QObject;
class QWidget;

// How a screen reader meets a control whose kind would tell it wrong: a
// button face that does nothing is read as a label; a text that belongs to
// a picture (the "30" and "Ld" of the wall's section) is not read at all;
// a frame drawn around a group of inputs is read as that group, by its name;
// a notification is spoken as it appears.
enum class ReadAs { Itself, Label, Nothing, Group, Notification };

// Set before anything asks Qt's accessibility about the widget (before its
// accessible name is given): Qt keeps the first answer it makes.
void SetReadAs(QWidget& widget, ReadAs readAs);
ReadAs ReadAsOf(const QObject& object);

// Has every list of options within `within` that has a name (its label's
// words) read by that name, its value the current item; Qt reads a combo
// box on X11 by its current item, the label left to a relation.
void ReadOptionListsByName(QWidget& within);

// Names the scroll bars of every scroll area within `within` (lists,
// tables, scrolled pages) by their direction and, where the area has a
// name, what they scroll; Qt gives a scroll bar only its value. A bar that
// has a name keeps it.
void NameScrollBars(QWidget& within);

// Teaches Qt's accessibility the roles above, and that the program's own
// windows (the main window, the details window) are windows with their
// title, not client areas. Once is enough; later calls do nothing.
void InstallScreenReaderRoles();
