#include "ui/main_window/control_factory.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/controls/caption_button.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/core_text.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/text_box.h"
#include "ui/main_window/control_row.h"

// Visual alignment: Qt mirrors plain left and right for right-to-left text,
// and the layout means the side of the box on the screen.
Qt::Alignment Horizontal(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignAbsolute | Qt::AlignLeft;
    case Align::Right:
      return Qt::AlignAbsolute | Qt::AlignRight;
    case Align::Centre:
      return Qt::AlignHCenter;
  }
  return Qt::AlignHCenter;
}

Qt::Alignment LabelAlignment(const ControlRow& row) { return Horizontal(row.align) | Qt::AlignTop; }

QRect WindowPixelRect(const TwipRect& box, double zoom) {
  if (zoom == 1) {
    return QRect(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
                 TwipsToPixels(box.height));
  }
  const auto at = [zoom](int twips) { return qRound(TwipsToPixels(twips) * zoom); };
  const int left = at(box.left), top = at(box.top);
  return QRect(left, top, at(box.left + box.width) - left, at(box.top + box.height) - top);
}

QFont ZoomedFont(const FontStyle& style, double zoom) {
  QFont font = MakeFont(style);
  if (zoom != 1) font.setPointSizeF(font.pointSizeF() * zoom);
  return font;
}

double FitZoom(QSize size, QSize room) {
  if (size.isEmpty() || room.isEmpty()) return 1;
  const double zoom =
      std::min({1.0, double(room.width()) / size.width(), double(room.height()) / size.height()});
  return std::max(kLeastZoom, zoom);
}

bool IsPaintedBehind(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Frame;
}

bool IsFacePaintedBehind(ControlKind kind) { return kind == ControlKind::Button; }

namespace {

// Keeps a control from painting: the layer behind it shows what it would.
class NoPainting : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

void SetColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backRole,
                const ControlRow& row) {
  QPalette palette = widget.palette();
  palette.setColor(textRole, ResolveColour(row.text));
  if (row.back.kind != Colour::Kind::None) {
    palette.setColor(backRole, ResolveColour(row.back));
    palette.setColor(QPalette::Window, ResolveColour(row.back));
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(row.back.kind != Colour::Kind::None);
}

// The controls are made without their texts (captions, items, names):
// GiveTexts adds them once every control stands.
QWidget* MakeLabel(const ControlRow& row, QWidget& window) {
  auto* label = new CaptionLabel(&window);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(LabelAlignment(row));
  SetColours(*label, QPalette::WindowText, QPalette::Window, row);
  return label;
}

QWidget* MakeTextBox(const ControlRow& row, QWidget& window, double zoom) {
  auto* box = new TextBox(
      row.kind == ControlKind::ResultBox ? TextBox::Use::Result : TextBox::Use::Input, &window);
  box->setFrame(row.border);
  if (row.border) {
    // The style's border is one pixel and QLineEdit clips a text that
    // overflows the box just inside it: a pixel more keeps even that clear
    // of the focus frame.
    box->setTextMargins(focus_frame::kWidth - 1, 0, focus_frame::kWidth - 1, 0);
  }
  box->setAlignment(Horizontal(row.align) | Qt::AlignVCenter);
  SetColours(*box, QPalette::Text, QPalette::Base, row);
  box->SetLayoutFont(ZoomedFont(row.font, zoom));
  box->SetOwnToolTip(ScreenText(row.tooltip));
  return box;
}

QWidget* MakeButton(const ControlRow& row, QWidget& window) {
  auto* button = new CaptionButton(&window);
  SetColours(*button, QPalette::ButtonText, QPalette::Button, row);
  button->setAutoFillBackground(false);
  return button;
}

QWidget* MakeList(const ControlRow& row, QWidget& window) {
  auto* list = new QListWidget(&window);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  SetColours(*list, QPalette::Text, QPalette::Base, row);
  return list;
}

// What a screen reader says for a control: its name, and an input's unit
// after it, "... (m)".
QString AccessibleName(const ControlRow& row) {
  QString name = ScreenText(row.accessibleName);
  if (!row.unit.empty()) name += QStringLiteral(" (") + ScreenText(row.unit) + QStringLiteral(")");
  return name;
}

QWidget* MakeFrame(const ControlRow& row, QWidget& window) {
  auto* frame = new QFrame(&window);
  frame->setFrameStyle(row.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  frame->setLineWidth(1);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetColours(*frame, QPalette::WindowText, QPalette::Window, row);
  return frame;
}

QWidget* MakePicture(const ControlRow&, QWidget& window) {
  auto* picture = new QLabel(&window);
  picture->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop);
  return picture;
}

QWidget* MakeControl(const ControlRow& row, QWidget& window, double zoom) {
  switch (row.kind) {
    case ControlKind::Label:
      return MakeLabel(row, window);
    case ControlKind::InputBox:
    case ControlKind::ResultBox:
      return MakeTextBox(row, window, zoom);
    case ControlKind::Button:
      return MakeButton(row, window);
    case ControlKind::List:
      return MakeList(row, window);
    case ControlKind::Frame:
      return MakeFrame(row, window);
    case ControlKind::Picture:
      return MakePicture(row, window);
  }
  return nullptr;
}

// The texts of a control made by MakeControl. The first text any control
// is given starts Qt's bridge to screen readers, which waits for the
// session bus (for a bus launched on demand when the desktop has none, about
// 8 ms): given after every control is made and placed, they let that wait
// overlap with making the controls.
void GiveTexts(const ControlRow& row, QWidget& widget) {
  switch (row.kind) {
    case ControlKind::Label:
      static_cast<QLabel&>(widget).setText(ScreenText(row.caption));
      break;
    case ControlKind::Button:
      static_cast<QPushButton&>(widget).setText(ScreenText(row.caption));
      break;
    case ControlKind::List:
      for (const std::string_view item : row.items) {
        static_cast<QListWidget&>(widget).addItem(CoreText(item));
      }
      break;
    default:
      break;
  }
  if (!row.accessibleName.empty()) widget.setAccessibleName(AccessibleName(row));
}

// Each button's up face is the layer's to paint, but where the button lies
// over a control raised before it, that control hides the layer's face and
// the button paints its own there.
struct Raised {
  ControlKind kind;
  QWidget* widget;
};

void LeaveButtonFacesBehind(const std::vector<Raised>& raised) {
  for (std::size_t i = 0; i < raised.size(); ++i) {
    if (!IsFacePaintedBehind(raised[i].kind)) continue;
    auto& button = static_cast<CaptionButton&>(*raised[i].widget);
    QRegion overControls;
    for (std::size_t below = 0; below < i; ++below) {
      overControls += raised[below].widget->geometry().intersected(button.geometry());
    }
    button.LeaveUpFaceBehind(overControls.translated(-button.pos()));
  }
}

bool IsWindowed(ControlKind kind) {
  return kind == ControlKind::InputBox || kind == ControlKind::ResultBox ||
         kind == ControlKind::Button || kind == ControlKind::List;
}

}  // namespace

void BuildWindow(const WindowLayout& layout, QWidget& window, StaticPainting painting,
                 double zoom) {
  window.setObjectName(CoreText(layout.name));
  // A layout of twip positions reads left to right, even where Qt's Persian
  // translation turns the application (and so its dialogs) right to left.
  window.setLayoutDirection(Qt::LeftToRight);
  window.setWindowTitle(ScreenText(layout.title));
  window.setFixedSize(WindowPixelRect(layout.client, zoom).size());
  window.setFont(ZoomedFont(layout.font, zoom));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ResolveColour(layout.back));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  std::vector<Raised> windowed;
  auto* const noPainting =
      painting == StaticPainting::ByLayerBehind ? new NoPainting(&window) : nullptr;
  std::vector<std::pair<int, QWidget*>> tabOrder;
  std::vector<std::pair<const ControlRow*, QWidget*>> made;
  for (const ControlRow& control : layout.controls) {
    QWidget* widget = MakeControl(control, window, zoom);
    made.emplace_back(&control, widget);
    widget->setObjectName(CoreText(control.name));
    widget->setGeometry(WindowPixelRect(control.box, zoom));
    // A text box has its font and tooltip already: it keeps its own
    // tooltip and adds to it.
    if (!dynamic_cast<TextBox*>(widget)) {
      widget->setFont(ZoomedFont(control.font, zoom));
      if (!control.tooltip.empty()) widget->setToolTip(ScreenText(control.tooltip));
    }
    // Before any text: a caption or a name makes Qt's accessibility read
    // (and keep) what the widget is, when a screen reader runs.
    if (control.readAs != ReadAs::Itself) SetReadAs(*widget, control.readAs);
    if (IsWindowed(control.kind)) windowed.push_back({control.kind, widget});
    if (painting == StaticPainting::ByLayerBehind && IsPaintedBehind(control.kind)) {
      widget->setAutoFillBackground(false);
      widget->installEventFilter(noPainting);
    }
    if (control.tabIndex >= 0) {
      tabOrder.emplace_back(control.tabIndex, widget);
      focus_frame::Add(*widget, ResolveColour(control.back));
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  for (const auto& [row, widget] : made) GiveTexts(*row, *widget);
  for (const Raised& control : windowed) control.widget->raise();
  if (painting == StaticPainting::ByLayerBehind) LeaveButtonFacesBehind(windowed);

  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
}
