#include "report/window_report.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "design_file/design_file_format.h"
#include "report/calculation_report.h"
#include "report/report_pages.h"
#include "ui/controls/notice_box.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

namespace {

QString ChooseReportFile(MainWindow& window, QWidget& over) {
  const QString designPath = window.Files().FilePath();
  const QFileInfo design(designPath);
  QFileDialog dialog(&over);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle("گزارش محاسبات به PDF");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({"گزارش PDF (*.pdf)", "همه فایل‌ها (*)"});
  dialog.setDefaultSuffix("pdf");
  dialog.setDirectory(designPath.isEmpty() ? QDir::homePath() : design.absolutePath());
  dialog.selectFile((designPath.isEmpty() ? QStringLiteral("گزارش") : design.completeBaseName()) +
                    ".pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

CalculationReport WindowReport(MainWindow& window) {
  // The window's design is not read back from a file: it is what saving
  // now would write, which is the file's content while nothing has changed.
  const SavedDesign design = window.Files().TakeDesign();
  return MakeCalculationReport(design, window.Format(), window.Files().FileName(),
                               DesignFileBytes(design), QDate::currentDate());
}

QString ExportWindowReportTo(MainWindow& window, const QString& path) {
  return WriteReportPdf(path, WindowReport(window));
}

void ExportWindowReport(MainWindow& window, QWidget& over) {
  const QString path = ChooseReportFile(window, over);
  if (path.isEmpty()) return;
  const QString notice = ExportWindowReportTo(window, path);
  if (!notice.isEmpty()) ShowFileNotice(over, notice);
}

void PrintWindowReport(MainWindow& window, QWidget& over) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName("گزارش محاسبات دیوار حایل");
  QPrintDialog dialog(&printer, &over);
  dialog.setWindowTitle("چاپ گزارش محاسبات");
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintReport(printer, WindowReport(window))) {
    ShowFileNotice(over, "گزارش چاپ نشد: چاپگر آن را نپذیرفت");
  }
}

void ConnectReportActions(MainWindow& window) {
  window.SetReportActions(&ExportWindowReport, &PrintWindowReport);
}
