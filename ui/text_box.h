#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QSize>
#include <QString>

// A single-line box of the main window, an input or a result.
//
// Focus that comes by Tab or Backtab selects the whole text, so typing
// replaces it; a click leaves the caret where it was clicked.
//
// A result box never shows its text cut off: a text wider than the box is
// drawn in a smaller size, down to kSmallestPoints, and past that it ends
// in an ellipsis; the text itself is unchanged and the tooltip shows it
// whole. A result of an earlier design is drawn dimmed, and its tooltip
// says so. Both add to the box's own tooltip.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr double kSmallestPoints = 6.0;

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

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refit();
  void UpdateLook();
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
  bool earlier_ = false;
  bool shrunk_ = false;
  bool elided_ = false;
  bool restyling_ = false;
};
