#pragma once

class QString;
class QWidget;

// The questions that keep unsaved work from being lost: before a changed
// design is replaced (a file opened, a file handed over) or the program
// ends, and after a start that finds the work of a program that ended
// without closing. Persian, right to left, with Qt's own buttons.
enum class UnsavedAnswer { Save, Discard, Cancel };

// "The design has changes that are not saved: save them first?" over
// `over`; `fileName` names the open design file ("" for none).
UnsavedAnswer AskAboutUnsaved(QWidget& over, const QString& fileName);

// Whether to bring back the design a program that did not end normally
// left unsaved.
bool AskToRecover(QWidget& over);
