#include "ui/main_window/static_layer.h"

#include <qdrawutil.h>

#include <QColor>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

#include "ui/controls/caption_button.h"
#include "ui/controls/colour.h"
#include "ui/controls/core_text.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/drawings/drawing_painter.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/control_row.h"

namespace {

// One label, frame or button as the layer paints it, its colours and caption
// resolved on the main thread (the application's palette belongs to it).
struct StaticPart {
  QRect box;  // pixels
  bool filled = false;
  QColor back;
  QColor text;
  bool frame = false;   // a frame's one-pixel border
  bool button = false;  // a button's up face, else a label's caption
  QString caption;
  FontStyle font;
  double zoom = 1;  // of the font, as of the box
  int flags = 0;    // the caption's alignment and direction
};

struct StaticScene {
  QSize size;       // device-independent pixels
  double zoom = 1;  // of the layout, the drawing's too
  qreal pixelRatio = 1;
  int dotsPerMeterX = 0, dotsPerMeterY = 0;  // the window's logical resolution
  QColor window;
  const Drawing* drawing = nullptr;
  std::vector<StaticPart> parts;  // in the layout's order, as the widgets stack
};

StaticPart DescribePart(const ControlRow& row, double zoom) {
  StaticPart part;
  part.box = WindowPixelRect(row.box, zoom);
  part.zoom = zoom;
  part.filled = row.back.kind != Colour::Kind::None;
  part.back = ResolveColour(row.back);
  part.text = ResolveColour(row.text);
  part.caption = ScreenText(row.caption);
  part.font = row.font;
  return part;
}

StaticScene DescribeScene(const WindowLayout& layout, const Drawing& drawing, const QWidget& window,
                          double zoom) {
  constexpr double kMetresPerInch = 0.0254;
  StaticScene scene;
  scene.size = WindowPixelRect(layout.client, zoom).size();
  scene.zoom = zoom;
  scene.pixelRatio = window.devicePixelRatioF();
  scene.dotsPerMeterX = qRound(window.logicalDpiX() / kMetresPerInch);
  scene.dotsPerMeterY = qRound(window.logicalDpiY() / kMetresPerInch);
  scene.window = ResolveColour(layout.back);
  scene.drawing = &drawing;
  for (const ControlRow& row : layout.controls) {
    if (!IsPaintedBehind(row.kind)) continue;
    StaticPart part = DescribePart(row, zoom);
    part.frame = row.kind == ControlKind::Frame;
    if (part.frame && !row.border) part.text = QColor();
    part.flags = int(LabelAlignment(row)) | Qt::TextForceLeftToRight;
    scene.parts.push_back(std::move(part));
  }
  // Above the labels and frames, as the buttons are raised over them.
  for (const ControlRow& row : layout.controls) {
    if (!IsFacePaintedBehind(row.kind)) continue;
    StaticPart part = DescribePart(row, zoom);
    part.button = true;
    part.filled = false;  // the face fills itself; the button fills no background
    scene.parts.push_back(std::move(part));
  }
  return scene;
}

// Paints as the widgets would, each clipped to its own box: the window's
// background, the drawing, then each part's background and its caption or
// border. Fonts are made here, in the thread that paints: font caches
// belong to a thread.
QImage PaintScene(const StaticScene& scene) {
  QImage image(scene.size * scene.pixelRatio, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(scene.pixelRatio);
  image.setDotsPerMeterX(scene.dotsPerMeterX);
  image.setDotsPerMeterY(scene.dotsPerMeterY);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(), scene.size), scene.window);
  painter.save();
  painter.scale(scene.zoom, scene.zoom);
  PaintDrawing(painter, *scene.drawing);
  painter.restore();
  for (const StaticPart& part : scene.parts) {
    painter.save();
    painter.setClipRect(part.box);
    if (part.filled) painter.fillRect(part.box, part.back);
    if (part.button) {
      painter.translate(part.box.topLeft());
      PaintButtonFace(painter, QRect(QPoint(), part.box.size()), part.back, part.text,
                      ZoomedFont(part.font, part.zoom), part.caption, false, false, 0);
    } else if (part.frame) {
      if (part.text.isValid()) qDrawPlainRect(&painter, part.box, part.text, 1);
    } else if (!part.caption.isEmpty()) {
      painter.setFont(ZoomedFont(part.font, part.zoom));
      painter.setPen(QPen(part.text, 1));
      painter.drawText(part.box, part.flags, part.caption);
    }
    painter.restore();
  }
  return image;
}

}  // namespace

StaticLayer::StaticLayer(const WindowLayout& layout, const Drawing& drawing, QWidget& window,
                         double zoom)
    : QWidget(&window), layout_(layout), drawing_(drawing), zoom_(zoom) {
  setObjectName("StaticLayer");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(QRect(QPoint(), WindowPixelRect(layout.client, zoom).size()));
  worker_ =
      std::async(std::launch::async, PaintScene, DescribeScene(layout, drawing, window, zoom));
}

StaticLayer::~StaticLayer() {
  if (worker_.valid()) worker_.wait();
}

const QImage& StaticLayer::Image() {
  if (worker_.valid()) image_ = worker_.get();
  if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF()) {
    image_ = PaintScene(DescribeScene(layout_, drawing_, *parentWidget(), zoom_));
  }
  return image_;
}

void StaticLayer::paintEvent(QPaintEvent* event) {
  const QImage& image = Image();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(), image);
}
