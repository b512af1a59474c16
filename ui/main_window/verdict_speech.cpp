#include "ui/main_window/verdict_speech.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QObject>
#include <QString>
#include <QWidget>

namespace {

// The controls that carry a verdict now, with their own descriptions.
class SpokenVerdicts : public QObject {
 public:
  SpokenVerdicts() : QObject(qApp) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      if (old) Restore(*old);
    });
  }

  void Speak(QWidget& focused, const QString& verdict) {
    if (!own_.contains(&focused)) {
      own_.insert(&focused, focused.accessibleDescription());
      connect(&focused, &QObject::destroyed, this, [this, gone = &focused] { own_.remove(gone); });
    }
    focused.setAccessibleDescription(verdict);
    // Qt 6.4 sends no event when a description changes; and a second run
    // of the same data changes nothing, yet is told too.
    QAccessibleEvent event(&focused, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }

 private:
  void Restore(QWidget& widget) {
    const auto own = own_.constFind(&widget);
    if (own == own_.constEnd()) return;
    widget.setAccessibleDescription(*own);
    own_.erase(own);
  }

  QHash<QWidget*, QString> own_;
};

}  // namespace

void SpeakVerdict(const QString& verdict, QWidget* changed) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || verdict.isEmpty()) return;
  static SpokenVerdicts* const verdicts = new SpokenVerdicts;
  verdicts->Speak(*focused, verdict);
  if (changed) {
    QAccessibleEvent event(changed, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}
