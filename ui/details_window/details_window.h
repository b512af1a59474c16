#pragma once

#include <QString>
#include <QWidget>
#include <array>

class DesignExtras;
class DetailingPage;
class LatestDesign;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class PracticePage;
class ProjectPage;
class ScaleDrawingView;
class TornadoChart;

// The design explained: every check of the latest run with its figures,
// the five sections, the concrete, the smallest size factor that passes,
// how the margins move with the soil data, and the values that look typed
// in another unit. A window of its own, with a frame the user moves it
// by; Persian and right to left. It follows every run of the main window,
// and makes its texts only while it shows them: a page is filled when it
// is in view.
class DetailsWindow : public QWidget {
  Q_OBJECT

 public:
  // `extras` holds the check's data and the project fields its pages edit.
  DetailsWindow(LatestDesign& latest, DesignExtras& extras, QWidget& mainWindow);

  ~DetailsWindow() override;

  // The client width at which every page's title shows in the tab bar,
  // with the pages' menu beside them, in device-independent pixels.
  int WidthForEveryTitle() const;

  // The title names the open design file, when there is one.
  void SetFileName(const QString& name);
  // The design file's path ("" unsaved): the exports never write over it.
  void SetDesignPath(const QString& path);

  // The actions at the window's foot, on the whole design (keeping it,
  // handing it over), in rows of three from the right; each button added
  // goes before the close button. Three to a row keep the window narrow
  // enough to lie between the main window's inputs and its buttons.
  void AddAction(QPushButton* button);

 signals:
  // "use this factor": the size factor's text, in the user's format, to
  // write into the size factor box and design with.
  void UseSizeFactor(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  // Keeps the size and place the user gave the window, for its next
  // opening (in the settings, kDetailsGeometryKey).
  void hideEvent(QHideEvent* event) override;

 private:
  enum Page {
    kChecks,
    kSections,
    kQuantities,
    kSizeFactor,
    kSensitivity,
    kWarnings,
    kDrawing,
    kPractice,
    kDetailing,
    kProject,
    kPageCount
  };

  void Follow();
  void FillPage(int page);
  void FillSummary();
  void FillSizeFactor();
  void FillSensitivity();
  void FillWarnings();
  void MakePage(int page);
  void KeepActionsLast();
  void AddPagesMenu();
  void NameTabBar();
  QWidget* MakeSizeFactorPage(QWidget* holder);
  QWidget* MakeSensitivityPage(QWidget* holder);

  LatestDesign& latest_;
  DesignExtras& extras_;
  QLabel* earlierNote_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* checks_ = nullptr;
  QTableWidget* sections_ = nullptr;
  QTableWidget* volumes_ = nullptr;
  QTableWidget* quantities_ = nullptr;
  QLabel* smallest_ = nullptr;
  QLabel* withoutKey_ = nullptr;
  QPushButton* useSmallest_ = nullptr;
  QPushButton* useWithoutKey_ = nullptr;
  QString smallestText_, withoutKeyText_;
  QLabel* zeroNote_ = nullptr;
  std::array<TornadoChart*, 3> tornadoes_{};
  QListWidget* warnings_ = nullptr;
  ScaleDrawingView* drawing_ = nullptr;  // the method's wall to scale
  PracticePage* practice_ = nullptr;     // checks itself again as its data change
  DetailingPage* detailing_ = nullptr;   // details the checked wall again likewise
  QString designPath_;
  ProjectPage* project_ = nullptr;
  static constexpr int kActionColumns = 3;
  QGridLayout* actions_ = nullptr;
  QPushButton* close_ = nullptr;
  std::array<bool, kPageCount> stale_{};
};
