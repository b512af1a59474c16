#include "ui/desktop/system_number_format.h"

#include <QLocale>
#include <QString>

NumberFormat SystemNumberFormat() {
  NumberFormat format;
  format.decimalSeparator = QLocale::system().decimalPoint().toStdString();
  return format;
}
