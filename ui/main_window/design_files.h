#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "design/number_text.h"
#include "design_file/saved_design.h"

class Boxes;
class DesignExtras;
class QWidget;

// Saving the window's design to a file and opening one into it: the
// actions of Ctrl+S, Ctrl+Shift+S and Ctrl+O on the window (and of any
// other window that offers them), and the name of the open file.
class DesignFiles : public QObject {
  Q_OBJECT

 public:
  // `runDesign` is what the design button does; a file that opens is
  // designed at once, so no result of other data stays on the screen.
  DesignFiles(QWidget& window, Boxes& boxes, const NumberFormat& format,
              std::function<void()> runDesign);

  // The three actions as the user meets them: a dialog where a file must be
  // chosen, and a notice when something fails, both over `over` (the
  // window given at construction when null).
  void Save(QWidget* over = nullptr);
  void SaveAs(QWidget* over = nullptr);
  void Open(QWidget* over = nullptr);
  // Opens `path` as Open does once a file is chosen.
  void OpenAndTell(const QString& path, QWidget* over = nullptr);

  // Without dialogs: "" when done, else the Persian notice of the failure.
  // Nothing of the window changes on a failure.
  QString SaveTo(const QString& path);
  QString OpenFrom(const QString& path);

  // The open (or last saved) file: its path, and its name for a title.
  // Empty until a file is opened or saved.
  QString FilePath() const { return path_; }
  QString FileName() const;

  // The window's design as a file would keep it (the report's source).
  SavedDesign TakeDesign() const;

  // The project fields and the check's data of the window's design, which
  // the details window edits and a design file keeps beside the boxes.
  DesignExtras& Extras() { return *extras_; }

 signals:
  void FilePathChanged(const QString& path);

 private:
  void PutDesign(const SavedDesign& design);
  void SetFilePath(const QString& path);
  QString ChooseFile(bool forSaving, QWidget* over);
  void Tell(const QString& notice, QWidget* over);

  QWidget& window_;
  Boxes& boxes_;
  NumberFormat format_;
  std::function<void()> runDesign_;
  QString path_;
  DesignExtras* extras_;  // a child
};
