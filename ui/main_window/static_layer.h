#pragma once

#include <QImage>
#include <QWidget>
#include <future>

struct Drawing;
struct WindowLayout;

// What never changes in a window made from a layout — its background, the
// drawing of the wall, every label's background and caption, the frames,
// and each button's face as it looks while up — painted into one opaque
// image by a worker thread while the main thread makes the controls, and
// shown by this one widget, lowest in the window. Most of the main window's
// first paint was shaping and rasterising the Persian captions at twelve
// sizes; in the worker that time overlaps with making the controls. The
// labels and frames stay as widgets (screen readers and the layout find
// them) but paint nothing, and a button paints itself only while focused
// or pressed: BuildWindow is told so. The first paint waits for the worker.
class StaticLayer : public QWidget {
 public:
  // Starts the worker at once, for `window`'s size and pixel ratio as they
  // are now: call it before the controls are made. `zoom` is the one the
  // window's controls are laid out at (BuildWindow's).
  StaticLayer(const WindowLayout& layout, const Drawing& drawing, QWidget& window, double zoom = 1);
  ~StaticLayer() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The image for the widget's pixel ratio now: the worker's the first time;
  // painted again here when the window has moved to a screen of another
  // ratio.
  const QImage& Image();

  const WindowLayout& layout_;
  const Drawing& drawing_;
  double zoom_;
  std::future<QImage> worker_;
  QImage image_;
};
