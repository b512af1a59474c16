#include "ui/details_window/design_words.h"

#include "ui/controls/core_text.h"

namespace design_words {

QString Governing(std::string_view word, const PracticeCheck& check) {
  if (word.empty()) return {};
  if (word == kGovernedByCost)
    return QStringLiteral(
        "هزینه: دیوار یک گام کوچک‌تر همه کنترل‌ها را برمی‌آورد اما گران‌تر است");
  if (word == kGovernedByRange)
    return QStringLiteral(
        "محدوده: یک گام کوچک‌تر از محدوده شبکه یا هندسه دیوار بیرون است");
  for (const PracticeCheckRow& row : check.rows) {
    if (row.word == word)
      return QStringLiteral("«%1» (%2)").arg(CoreText(row.name), CoreText(row.clause));
  }
  // A check that the wall found does not take (a key's check of a wall
  // without one): its batch word.
  return CoreText(word);
}

QString DesignedTooltip(std::string_view word, const PracticeCheck& check) {
  const QString step = QString::number(DesignSearchInput{}.stepCm);
  QString tip = QStringLiteral(
      "طراحی‌شده به ضوابط روز؛ تایپ روی آن، آن را برای طراحی بعدی ثابت می‌کند");
  const QString governing = Governing(word, check);
  if (!governing.isEmpty())
    tip += QStringLiteral("\nحاکم (دیوار %1 سانتی‌متر کوچک‌تر): ")
               .arg(step) +
           governing;
  return tip;
}

}  // namespace design_words
