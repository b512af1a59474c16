#include "ui/controls/screen_reader_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char kReadAsProperty[] = "wallReadAs";

// The classes of the program's top-level windows.
constexpr const char* kWindowClasses[] = {"MainWindow", "DetailsWindow"};

// A window whose children are those a screen reader is meant to meet:
// the ones read as nothing are left out of the tree.
class AccessibleWindow : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Read().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> read = Read();
    return index >= 0 && index < read.size() ? read.at(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Read().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Read() const {
    QList<QAccessibleInterface*> read;
    const int all = QAccessibleWidget::childCount();
    for (int i = 0; i < all; ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child && (!child->object() || ReadAsOf(*child->object()) != ReadAs::Nothing)) {
        read << child;
      }
    }
    return read;
  }
};

QAccessibleInterface* ProgramRoles(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (ReadAsOf(*object)) {
    case ReadAs::Label:
      return new QAccessibleWidget(widget, QAccessible::StaticText);
    case ReadAs::Group:
      return new QAccessibleWidget(widget, QAccessible::Grouping);
    case ReadAs::Itself:
    case ReadAs::Nothing:
      break;
  }
  for (const char* name : kWindowClasses) {
    if (className == QLatin1String(name)) return new AccessibleWindow(widget);
  }
  return nullptr;
}

}  // namespace

void SetReadAs(QWidget& widget, ReadAs readAs) {
  widget.setProperty(kReadAsProperty, static_cast<int>(readAs));
}

ReadAs ReadAsOf(const QObject& object) {
  const QVariant value = object.property(kReadAsProperty);
  return value.isValid() ? static_cast<ReadAs>(value.toInt()) : ReadAs::Itself;
}

void InstallScreenReaderRoles() {
  static const bool installed = (QAccessible::installFactory(ProgramRoles), true);
  Q_UNUSED(installed);
}
