#pragma once

class DesignFiles;
class QPushButton;
class QWidget;

// The button of the details window that lists the design files last
// opened or saved (remembered_files), newest first; choosing one opens it
// as Ctrl+O would, asking first about a changed design, with the question
// and any notice over `over`.
QPushButton* MakeRecentFilesButton(DesignFiles& files, QWidget& over);
