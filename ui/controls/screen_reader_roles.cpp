#include "ui/controls/screen_reader_roles.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QList>
#include <QScrollBar>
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

// A list of options named by its label. Qt's own interface names a combo
// box on X11 by its current item and leaves its label to a relation: a
// screen reader that reads the name would say "نادیده گرفته شود" for two
// options of the check alike. The value stays the current item.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box().currentText();
    return QAccessibleWidget::text(t);
  }
  // The popup's list, as Qt's own interface offers it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Box().view() ? 0 : -1;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    QComboBox& box = Box();
    if (box.view()->isVisible()) {
      box.hidePopup();
    } else {
      box.showPopup();
    }
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ProgramRoles(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (ReadAsOf(*object)) {
    case ReadAs::Label:
      return new QAccessibleWidget(widget, QAccessible::StaticText);
    case ReadAs::Group:
      return new QAccessibleWidget(widget, QAccessible::Grouping);
    case ReadAs::Notification:
      return new QAccessibleWidget(widget, QAccessible::Notification);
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

void ReadOptionListsByName(QWidget& within) {
  for (QComboBox* box : within.findChildren<QComboBox*>()) {
    if (box->accessibleName().isEmpty() || box->isEditable()) continue;
    // The popup's list is made on first use; made now, its scroll bars are
    // named with the others.
    box->view()->setAccessibleName(box->accessibleName());
    // Qt's factory of its own widgets answers for a QComboBox before any
    // the program installs: the interface goes in Qt's cache in its place.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (dynamic_cast<NamedComboBox*>(made)) continue;
    if (made) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new NamedComboBox(box));
  }
}

void NameScrollBars(QWidget& within) {
  for (QAbstractScrollArea* area : within.findChildren<QAbstractScrollArea*>()) {
    const QString what = area->accessibleName();
    const auto name = [&what](QScrollBar* bar, const QString& direction) {
      if (bar && bar->accessibleName().isEmpty())
        bar->setAccessibleName(what.isEmpty() ? direction
                                              : direction + QStringLiteral(": ") + what);
    };
    name(area->verticalScrollBar(), QStringLiteral("پیمایش بالا و پایین"));
    name(area->horizontalScrollBar(), QStringLiteral("پیمایش چپ و راست"));
  }
}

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
