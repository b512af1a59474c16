#include "ui/control_factory.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/caption_button.h"
#include "ui/caption_label.h"
#include "ui/control_spec.h"

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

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

void SetColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backRole,
                const ControlSpec& spec) {
  QPalette palette = widget.palette();
  palette.setColor(textRole, ResolveColour(spec.text));
  if (spec.back.kind != Colour::Kind::None) {
    palette.setColor(backRole, ResolveColour(spec.back));
    palette.setColor(QPalette::Window, ResolveColour(spec.back));
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(spec.back.kind != Colour::Kind::None);
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget& window) {
  auto* label = new CaptionLabel(Utf8(spec.caption), &window);
  label->setTextFormat(Qt::PlainText);
  // Label text stands at the top of its box, the way the layout was drawn;
  // the size-factor hint relies on it to clear the label above.
  label->setAlignment(Horizontal(spec.align) | Qt::AlignTop);
  SetColours(*label, QPalette::WindowText, QPalette::Window, spec);
  return label;
}

QWidget* MakeTextBox(const ControlSpec& spec, QWidget& window) {
  auto* box = new QLineEdit(&window);
  box->setFrame(spec.border);
  box->setAlignment(Horizontal(spec.align) | Qt::AlignVCenter);
  SetColours(*box, QPalette::Text, QPalette::Base, spec);
  return box;
}

QWidget* MakeButton(const ControlSpec& spec, QWidget& window) {
  auto* button = new CaptionButton(Utf8(spec.caption), &window);
  // No button answers Enter or Escape on its own.
  button->setAutoDefault(false);
  button->setDefault(false);
  SetColours(*button, QPalette::ButtonText, QPalette::Button, spec);
  button->setAutoFillBackground(false);
  return button;
}

QWidget* MakeList(const ControlSpec& spec, QWidget& window) {
  auto* list = new QListWidget(&window);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int i = 0; i < spec.itemCount; ++i) list->addItem(Utf8(spec.items[i]));
  SetColours(*list, QPalette::Text, QPalette::Base, spec);
  return list;
}

QWidget* MakeFrame(const ControlSpec& spec, QWidget& window) {
  auto* frame = new QFrame(&window);
  frame->setFrameStyle(spec.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  frame->setLineWidth(1);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetColours(*frame, QPalette::WindowText, QPalette::Window, spec);
  return frame;
}

QWidget* MakePicture(const ControlSpec&, QWidget& window) {
  auto* picture = new QLabel(&window);
  picture->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop);
  return picture;
}

QWidget* MakeControl(const ControlSpec& spec, QWidget& window) {
  switch (spec.kind) {
    case ControlKind::Label:
      return MakeLabel(spec, window);
    case ControlKind::TextBox:
      return MakeTextBox(spec, window);
    case ControlKind::Button:
      return MakeButton(spec, window);
    case ControlKind::List:
      return MakeList(spec, window);
    case ControlKind::Frame:
      return MakeFrame(spec, window);
    case ControlKind::Picture:
      return MakePicture(spec, window);
  }
  return nullptr;
}

bool IsWindowed(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::Button || kind == ControlKind::List;
}

QRect PixelRect(const TwipRect& box) {
  return QRect(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
               TwipsToPixels(box.height));
}

}  // namespace

void BuildWindow(const WindowSpec& spec, QWidget& window) {
  window.setObjectName(Utf8(spec.name));
  window.setWindowTitle(Utf8(spec.title));
  window.setFixedSize(PixelRect(spec.client).size());
  window.setFont(MakeFont(spec.font));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ResolveColour(spec.back));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  std::vector<QWidget*> windowed;
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const ControlSpec& control : spec.controls) {
    QWidget* widget = MakeControl(control, window);
    widget->setObjectName(Utf8(control.name));
    widget->setGeometry(PixelRect(control.box));
    widget->setFont(MakeFont(control.font));
    if (control.tooltip) widget->setToolTip(Utf8(control.tooltip));
    if (!control.accessibleName.empty()) widget->setAccessibleName(Utf8(control.accessibleName));
    if (IsWindowed(control.kind)) windowed.push_back(widget);
    if (control.tabIndex >= 0) {
      tabOrder.emplace_back(control.tabIndex, widget);
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  for (QWidget* widget : windowed) widget->raise();

  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
}
