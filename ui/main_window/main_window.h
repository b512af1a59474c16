#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "design/number_text.h"
#include "ui/main_window/control_factory.h"

class Boxes;
class DesignFiles;
class DetailsWindow;
class LatestDesign;
class RecoveryFile;
class ResultsFollowInputs;
class UnitSlipMarks;
class WidgetBoxes;

// Form_KESTOR, the program's working window: the design data, the bar
// calculator, the buttons and the section of the wall with its results.
// Frameless and of a fixed size, moved by its banner or Alt and the arrows;
// it is closed by its exit button, which asks first
// when the design has changes that are not saved.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // `painting` says who paints the labels, the frames and the drawing: a
  // layer painted off the main thread, as the program starts, or the
  // controls themselves (the window looks the same either way).
  explicit MainWindow(QWidget* parent = nullptr,
                      StaticPainting painting = StaticPainting::ByLayerBehind);
  ~MainWindow() override;

  // Shows the window centred on its screen's free area (or at its top left
  // when the window is larger than that area), and asks for the keyboard:
  // the focus in Text1, its text selected.
  void ShowCentred();

  // After a start: offers back the design of a program that did not end
  // normally, when its recovery file is there.
  void OfferRecovery();

  // Saving and opening design files, and the name of the open file.
  DesignFiles& Files() { return *files_; }

  // The design run of Command1, however it is started (the button, a design
  // file that opens, a size factor chosen in the details window).
  void Design();

  // The details window, once Command6 has made it; null before.
  DetailsWindow* Details() const { return details_; }

  // The calculation report of the window's design: exported to a PDF
  // (Ctrl+E) or printed (Ctrl+P), also from any other window that offers
  // them, whose dialogs and notices then stand over `over` (this window
  // when null). The program hands over what makes the report, so that the
  // window does not depend on it; until then both do nothing.
  using ReportAction = std::function<void(MainWindow&, QWidget& over)>;
  void SetReportActions(ReportAction exportReport, ReportAction printReport);
  void ExportReport(QWidget* over = nullptr);
  void PrintReport(QWidget* over = nullptr);

  // The boxes and the user's number format, for what reads the design.
  const Boxes& WindowBoxes() const;
  const NumberFormat& Format() const { return format_; }

  // The size of the window's layout on the screen: 1 as laid out, less
  // where the screen's free area is too small for it.
  double Zoom() const { return zoom_; }

 protected:
  // Closing the window (by its window manager) asks first about a changed
  // design, as the exit button does.
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnLoad();
  void OnDesignClicked();
  void OnBarsClicked();
  void OnDesignerClicked();
  void OnDetailsClicked();
  void UseSizeFactor(const QString& text);
  void OnExitClicked();
  // A run takes the data as typed: the boxes' undo histories go (the
  // focused box's once it holds many edits).
  void ForgetTyping();

  NumberFormat format_;
  double zoom_ = 1;
  std::unique_ptr<WidgetBoxes> boxes_;
  DesignFiles* files_ = nullptr;           // a child of the window
  LatestDesign* latest_ = nullptr;         // a child of the window
  UnitSlipMarks* slips_ = nullptr;         // a child of the window
  RecoveryFile* recovery_ = nullptr;       // a child of the window
  ResultsFollowInputs* follow_ = nullptr;  // a child of the window
  DetailsWindow* details_ = nullptr;       // made on first use; a child window

  ReportAction exportReport_;
  ReportAction printReport_;
};
