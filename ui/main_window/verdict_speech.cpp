#include "ui/main_window/verdict_speech.h"

#include <QString>
#include <QWidget>

#include "ui/controls/screen_reader_roles.h"

namespace {

constexpr char kNoticeName[] = "verdictNotice";

QWidget& NoticeIn(QWidget& window) {
  if (auto* notice = window.findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly))
    return *notice;
  auto* notice = new QWidget(&window);
  notice->setObjectName(kNoticeName);
  // Before any name: Qt keeps the role it first answers.
  SetReadAs(*notice, ReadAs::Notification);
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->hide();
  return *notice;
}

}  // namespace

void SpeakVerdict(const QString& verdict, QWidget& shown) {
  if (verdict.isEmpty()) return;
  QWidget& notice = NoticeIn(*shown.window());
  notice.hide();
  notice.setGeometry(QRect(shown.mapTo(shown.window(), QPoint()), shown.size()));
  notice.setAccessibleName(verdict);
  notice.raise();
  notice.show();
}
