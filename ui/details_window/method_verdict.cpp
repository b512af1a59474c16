#include "ui/details_window/method_verdict.h"

#include "ui/controls/core_text.h"

QString MethodVerdictWords(const DesignRecord& record) {
  if (record.Complete()) {
    return record.sliding.needsKey ? QStringLiteral("طرح کامل است، با زبانه برشی.")
                                   : QStringLiteral("طرح کامل است.");
  }
  for (const CheckRow& row : CheckRows(record)) {
    if (row.decidedRun)
      return QStringLiteral("طراحی در کنترل «%1» ایستاد.").arg(CoreText(CheckName(row.id)));
  }
  return QStringLiteral("طراحی ایستاد.");
}
