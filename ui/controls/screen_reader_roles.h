#pragma once

class QObject;
class QWidget;

// How a screen reader meets a control whose kind would tell it wrong: a
// button face that does nothing is read as a label; a text that belongs to
// a picture (the "30" and "Ld" of the wall's section) is not read at all;
// a frame drawn around a group of inputs is read as that group, by its name.
enum class ReadAs { Itself, Label, Nothing, Group };

// Set before anything asks Qt's accessibility about the widget (before its
// accessible name is given): Qt keeps the first answer it makes.
void SetReadAs(QWidget& widget, ReadAs readAs);
ReadAs ReadAsOf(const QObject& object);

// Teaches Qt's accessibility the roles above, and that the program's own
// windows (the main window, the details window) are windows with their
// title, not client areas. Once is enough; later calls do nothing.
void InstallScreenReaderRoles();
