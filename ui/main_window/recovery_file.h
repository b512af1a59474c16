#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class DesignFiles;
class QWidget;

// Keeps unsaved work through a crash: while the design is changed, it is
// written every minute to a recovery file in the user's folder of the
// program's own data, a new file renamed over the path, so that a link
// there is replaced and never written through; a normal end removes the
// file (this object's end), and the next start that finds it offers the
// design back.
class RecoveryFile : public QObject {
  Q_OBJECT

 public:
  // How often a changed design is written, ms.
  static constexpr int kIntervalMs = 60 * 1000;

  RecoveryFile(DesignFiles& files, QObject* parent);
  ~RecoveryFile() override;

  // The program's one folder of data, the user's own (0700):
  // ~/.local/share/cantilever-wall-designer ($XDG_DATA_HOME's, as Qt 6.4
  // offers no state folder; AppLocalDataLocation would nest the
  // organisation's folder and the application's, both of one name).
  static QString Folder();
  // Where the recovery file lies in it.
  static QString Path();

  // The minute's work: writes a changed design, removes the file of one
  // that is no longer changed (it was saved, or changed back).
  void Keep();

  // After a start: when a recovery file is there, asks over `over` whether
  // to bring its design back; yes puts it into the window as an unsaved
  // design, no removes the file.
  void OfferBack(QWidget& over);

 private:
  DesignFiles& files_;
  QTimer timer_;
};
