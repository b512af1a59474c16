#pragma once

class QLabel;
class QWidget;

// A paragraph of the details window: plain text that wraps at the window's
// width and can be selected with the mouse or the keyboard and copied, as
// an engineer copies a figure into a note.
QLabel* Paragraph(QWidget* parent);
