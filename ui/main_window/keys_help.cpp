#include "ui/main_window/keys_help.h"

#include <QMessageBox>
#include <QStringList>
#include <QWidget>

namespace {

// Where the package puts the documentation, and the manual page.
constexpr const char kDocumentFolder[] = "/usr/share/doc/cantilever-wall-designer/";
constexpr const char kManualPage[] = "man retaining_wall";

// A left-to-right run (a key, a path) kept whole inside a Persian line.
QString Isolated(const QString& text) {
  return QChar(0x2066) + text + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP
}

QString Line(const QString& what, const QString& keys) {
  return what + QStringLiteral(": ") + Isolated(keys);
}

}  // namespace

QString KeysHelpText(const QList<KeyLine>& keys) {
  QStringList lines = {QStringLiteral("کلیدهای برنامه")};
  for (const KeyLine& key : keys)
    lines << Line(key.what, key.keys.toString(QKeySequence::PortableText));
  lines
      << Line(QStringLiteral("رونوشت خلاصه طرح، وقتی متنی برگزیده نیست"),
              QKeySequence(QKeySequence::Copy).toString(QKeySequence::PortableText))
      << Line(QStringLiteral("طراحی، در یکی از داده‌های طراحی"),
              QStringLiteral("Enter"))
      << Line(QStringLiteral("محاسبه میلگرد، در سطح مقطع لازم"), QStringLiteral("Enter"))
      << Line(QStringLiteral("رفتن به خانه بعدی و قبلی"), QStringLiteral("Tab, Shift+Tab"))
      << Line(QStringLiteral("بستن پنجره جزئیات محاسبات"), QStringLiteral("Escape"))
      << Line(QStringLiteral("رفتن از پنجره اصلی به پنجره جزئیات و برگشت"), QStringLiteral("F6"))
      << Line(QStringLiteral(
                  "جابه‌جا کردن پنجره اصلی (یا کشیدن عنوان آن)"),
              QStringLiteral("Alt+Left/Right/Up/Down"))
      << Line(QStringLiteral("همین راهنما"), QStringLiteral("F1")) << QString()
      << QStringLiteral(
             "راهنمای کامل برنامه، قالب فایل‌ها و خط فرمان:")
      << Isolated(QString::fromLatin1(kManualPage))
      << Isolated(QString::fromLatin1(kDocumentFolder));
  return lines.join('\n');
}

void ShowKeysHelp(QWidget& over, const QList<KeyLine>& keys) {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("راهنمای کلیدها"),
                              KeysHelpText(keys), QMessageBox::Ok, &over);
  box->setObjectName(QStringLiteral("keysHelp"));
  box->setTextFormat(Qt::PlainText);
  box->setLayoutDirection(Qt::RightToLeft);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
