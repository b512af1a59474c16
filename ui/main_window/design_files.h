#pragma once

#include <QByteArray>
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
  // Save and SaveAs tell whether the design was saved (not when the user
  // cancelled the dialog or the writing failed).
  bool Save(QWidget* over = nullptr);
  bool SaveAs(QWidget* over = nullptr);
  // Asks first when the design is changed (MayReplaceDesign).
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

  // Whether the design is changed: whether the bytes a save would write
  // now differ from those last read or written (the program's version
  // aside, which is this program's in both). Before any file, the
  // defaults are what was "read". Every datum the file keeps counts.
  bool IsChanged() const { return changed_; }
  // The design as it stands now is the one kept (the defaults, a file).
  void MarkUnchanged();
  // The bytes a save would write now.
  QByteArray CurrentBytes() const;

  // Before a changed design is replaced or the program ends: asks over
  // `over` whether to save it first. True when the caller may go on (the
  // design was not changed, was saved, or the user let it go); false when
  // the user cancelled, or the saving did not happen: then nothing is to
  // change.
  bool MayReplaceDesign(QWidget* over = nullptr);

  // Puts the design of the file at `path` into the window as an unsaved
  // design (a recovery file): no file is open afterwards, and the design
  // counts as changed against what was kept before. "" or a notice.
  QString RecoverFrom(const QString& path);

  // The project fields and the check's data of the window's design, which
  // the details window edits and a design file keeps beside the boxes.
  DesignExtras& Extras() { return *extras_; }

 signals:
  void FilePathChanged(const QString& path);
  // When IsChanged() turns.
  void ChangedStateChanged(bool changed);

 private:
  void PutDesign(const SavedDesign& design);
  void SetFilePath(const QString& path);
  QString ChooseFile(bool forSaving, QWidget* over);
  void Tell(const QString& notice, QWidget* over);
  void WatchEdits();
  void NoteEdit();

  QWidget& window_;
  Boxes& boxes_;
  NumberFormat format_;
  std::function<void()> runDesign_;
  QString path_;
  DesignExtras* extras_;  // a child
  QByteArray kept_;       // the bytes last read or written
  bool changed_ = false;
};
