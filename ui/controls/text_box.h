#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QSize>
#include <QString>
#include <functional>

// A single-line box of the main window, an input or a result.
//
// Focus that comes by Tab or Backtab selects the whole text, so typing
// replaces it; a click leaves the caret where it was clicked.
//
// A result box is read-only: its text can be selected and copied, not
// typed over. It never shows its text cut off: a text wider than the box is
// drawn in a smaller size, down to kSmallestPoints, and past that it ends
// in an ellipsis; the text itself is unchanged and the tooltip shows it
// whole. A result of an earlier design is drawn dimmed, and its tooltip
// says so. Figures of the latest run and a warning come after those, each
// on a line of its own: every one adds to the box's own tooltip, none
// replaces it.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr double kSmallestPoints = 6.0;
  // Sizes are tried in quarter points, the steps of the layout's own sizes.
  static constexpr double kPointStep = 0.25;

  enum class Use { Input, Result };
  TextBox(Use use, QWidget* parent);

  // The box's own font and tooltip, from the layout.
  void SetLayoutFont(const QFont& font);
  void SetOwnToolTip(const QString& tip);

  // Whether the text belongs to an earlier design run than the last one.
  void SetEarlier(bool earlier);
  bool IsEarlier() const { return earlier_; }

  // Whether the text is drawn whole, with or without a smaller size.
  bool ShowsWhole() const { return !elided_; }

  // Lines of figures for the tooltip, made only when the tooltip shows
  // (they cost a formula or further runs); an empty text adds nothing.
  void SetFiguresTip(std::function<QString()> figures);

  // A line on how the figure the box shows was reached (which limit governs
  // it), in its tooltip and beside its value in the copied summary. Any
  // later text of the box takes it away.
  void SetNote(const QString& note);
  const QString& Note() const { return note_; }

  // A value that looks typed in another unit: an amber mark on the box and
  // the warning last in its tooltip. An empty warning takes both away.
  void SetWarning(const QString& warning);

  // Drops the box's undo history, its text, caret and selection kept, and
  // tells no signal (the text is unchanged). QLineEdit keeps every edit
  // ever typed: a design run takes the data as they stand, and Ctrl+Z then
  // undoes only what was typed after it, the memory of 10,000 runs' typing
  // no longer held. QLineEdit's only way to it sets the text again, which a
  // screen reader reads out for the focused box: a run forgets the focused
  // box's edits only past kMostEditsKept.
  void ForgetEdits();
  static constexpr int kMostEditsKept = 100;
  int EditsKept() const { return editsKept_; }

  // The whole tooltip, figures included, as it shows now.
  QString FullToolTip() const;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refit();
  void UpdateLook();
  QString ComposeTip(bool withFigures) const;
  int AvailableWidth() const;
  double LayoutAdvance(const QString& shown);

  Use use_;
  QFont layoutFont_;
  QFontMetricsF layoutMetrics_{QFont()};
  QHash<QString, double> layoutAdvances_;  // widths at the layout font
  int availableWidth_ = 0;                 // for the text, in pixels, at the size below
  QSize availableFor_;
  QString ownTip_;
  QPalette ownPalette_;
  std::function<QString()> figures_;
  QString note_;
  QString warning_;
  int editsKept_ = 0;  // edits typed since the history was last dropped
  bool earlier_ = false;
  bool shrunk_ = false;
  bool elided_ = false;
  bool restyling_ = false;
};
