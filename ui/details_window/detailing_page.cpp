#include "ui/details_window/detailing_page.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>
#include <string_view>

#include "design/number_text.h"
#include "design/project_fields.h"
#include "design_file/whole_file.h"
#include "practice_check/practice_check.h"
#include "section_views/section_dxf.h"
#include "ui/controls/core_text.h"
#include "ui/controls/notice_box.h"
#include "ui/details_window/detailing_words.h"
#include "ui/details_window/paragraph.h"
#include "ui/drawings/section_view.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/latest_design.h"

namespace {

void Put(QTableWidget& table, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // Numbers and marks read left to right, as in the main window's boxes.
  if (column != 2 || !text.isEmpty()) item->setTextAlignment(Qt::AlignCenter);
  table.setItem(row, column, item);
}

}  // namespace

DetailingPage::DetailingPage(LatestDesign& latest, DesignExtras& extras, QWidget* parent)
    : QWidget(parent), latest_(latest), extras_(extras) {
  auto* layout = new QVBoxLayout(this);
  notice_ = Paragraph(this);
  notice_->setObjectName(QStringLiteral("detailingNotice"));
  layout->addWidget(notice_);
  // The schedule and the section scroll rather than hold the window taller
  // than a small screen (at scale 2 its buttons would fall below the edge).
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("detailingFigures"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  auto* inner = new QWidget(area);
  // The schedule above the section, each the page's whole width: the
  // schedule's columns fit their words, the section its least letters.
  auto* stack = new QVBoxLayout(inner);
  stack->setContentsMargins(0, 0, 0, 0);
  schedule_ = new QTableWidget(0, static_cast<int>(kScheduleColumns.size()), inner);
  schedule_->setObjectName(QStringLiteral("barSchedule"));
  schedule_->setAccessibleName(QStringLiteral("جدول میلگردها"));
  QStringList headers;
  for (std::string_view column : kScheduleColumns) headers << CoreText(column);
  schedule_->setHorizontalHeaderLabels(headers);
  schedule_->verticalHeader()->hide();
  schedule_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  schedule_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row in view: the page scrolls, not the schedule.
  schedule_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  schedule_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  schedule_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  schedule_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  stack->addWidget(schedule_, 0, Qt::AlignLeading);
  quantities_ = Paragraph(inner);
  quantities_->setObjectName(QStringLiteral("detailingQuantities"));
  stack->addWidget(quantities_);
  dxf_ = new QPushButton(QStringLiteral("ذخیره نقشه DXF…"), inner);
  dxf_->setObjectName(QStringLiteral("exportDxf"));
  dxf_->setAutoDefault(false);
  dxf_->setToolTip(QStringLiteral(
      "مقطع با میلگردها برای نرم‌افزار نقشه‌کشی: AutoCAD 2000، میلی‌متر، لایه‌های "
      "CONCRETE، REBAR، DIMENSIONS، TEXT و SOIL"));
  connect(dxf_, &QPushButton::clicked, this, &DetailingPage::ExportDxf);
  stack->addWidget(dxf_, 0, Qt::AlignLeading);
  drawing_ = new SectionView(inner);
  stack->addWidget(drawing_, 1);
  area->setWidget(inner);
  figures_ = area;
  layout->addWidget(figures_, 1);

  connect(&latest_, &LatestDesign::Changed, this, &DetailingPage::Refresh);
  connect(&extras_, &DesignExtras::CheckChanged, this, &DetailingPage::Refresh);
  connect(&extras_, &DesignExtras::ProjectChanged, this, &DetailingPage::Refresh);
}

void DetailingPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) DetailAgain();
}

void DetailingPage::Refresh() {
  stale_ = true;
  if (isVisible()) DetailAgain();
}

void DetailingPage::DetailAgain() {
  stale_ = false;
  const NumberFormat& format = latest_.Format();
  if (!latest_.HasRun()) {
    shown_ = {};
    shown_.refusal = "هنوز طراحی‌ای انجام نشده است.";
  } else {
    const PracticeCheck check =
        CheckToCurrentPractice(latest_.Record(), extras_.CheckForCore(), format);
    shown_ =
        DetailSection(check, extras_.Project()[ProjectFieldIndex("wall_length_m")].toStdString(),
                      latest_.Record().inputs.Df, format);
  }
  notice_->setText(QString::fromStdString(shown_.refusal));
  notice_->setVisible(!shown_.Detailed());
  figures_->setVisible(shown_.Detailed());
  if (!shown_.Detailed()) return;

  const BarSchedule& s = shown_.schedule;
  const auto fixed = [&](double value, int decimals) {
    return QString::fromStdString(FixedText(value, decimals, format));
  };
  schedule_->setRowCount(static_cast<int>(s.rows.size() + s.byDiameter.size() + 1));
  int r = 0;
  for (const ScheduleRow& row : s.rows) {
    const DetailedBar& bar = row.bar;
    QString legs;
    for (std::size_t i = 0; i < bar.legs.size(); ++i)
      legs += (i > 0 ? QStringLiteral("+") : QString()) + fixed(bar.legs[i], 0);
    Put(*schedule_, r, 0, QString::fromStdString(bar.mark));
    Put(*schedule_, r, 1, QStringLiteral("Ø") + fixed(bar.diameter, 0));
    // The legs left to right, set apart from the Persian around them.
    Put(*schedule_, r, 2,
        ShapeWords(bar.shape) + QStringLiteral(" \u2066") + legs + QStringLiteral("\u2069"));
    Put(*schedule_, r, 3, fixed(bar.cutLength, 0));
    Put(*schedule_, r, 4, QString::number(bar.count));
    Put(*schedule_, r, 5, fixed(row.totalLength, kScheduleLengthDecimals));
    Put(*schedule_, r, 6, fixed(row.mass, kScheduleMassDecimals));
    schedule_->item(r, 0)->setToolTip(CoreText(bar.name));
    ++r;
  }
  for (const DiameterMass& m : s.byDiameter) {
    Put(*schedule_, r, 0, QStringLiteral("جمع Ø") + fixed(m.diameter, 0));
    for (int c = 1; c < 6; ++c) Put(*schedule_, r, c, {});
    Put(*schedule_, r, 6, fixed(m.mass, kScheduleMassDecimals));
    ++r;
  }
  Put(*schedule_, r, 0, QStringLiteral("جمع کل"));
  for (int c = 1; c < 6; ++c) Put(*schedule_, r, c, {});
  Put(*schedule_, r, 6, fixed(s.totalMass, kScheduleMassDecimals));
  quantities_->setText(
      QStringLiteral("در %1 m طول دیوار: بتن %2 m3، قالب %3 m2 (دو رویه دیوار و دو لبه پی)، "
                     "میلگرد %4 kg در هر m3 بتن.\n%5.\n%6.")
          .arg(QString::fromStdString(DoubleText(shown_.detailing.wallLength, format)),
               fixed(s.concreteVolume, 3), fixed(s.formworkArea, 2), fixed(s.steelPerConcrete, 1),
               CutoffWords(shown_.detailing, format), StemBaseWords(shown_.detailing, format)));
  drawing_->SetDrawing(shown_.drawing);
}

QString DetailingPage::ExportDxfTo(const QString& path) const {
  if (!shown_.Detailed()) return QString::fromStdString(shown_.refusal);
  if (!designPath_.isEmpty() && IsTheSameFile(path, designPath_))
    return QStringLiteral(
        "نقشه روی فایل طرح نوشته نمی‌شود؛ لطفاً نام دیگری برگزینید");
  const QByteArray bytes = QByteArray::fromStdString(SectionDxf(shown_.drawing));
  return WriteWholeFile(path, QStringLiteral("نقشه DXF"),
                        [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

void DetailingPage::ExportDxf() {
  const QFileInfo design(designPath_);
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QStringLiteral("نقشه مقطع به DXF"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(
      {QStringLiteral("نقشه DXF (*.dxf)"), QStringLiteral("همه فایل‌ها (*)")});
  dialog.setDefaultSuffix(QStringLiteral("dxf"));
  dialog.setDirectory(designPath_.isEmpty() ? QDir::homePath() : design.absolutePath());
  dialog.selectFile((designPath_.isEmpty() ? QStringLiteral("مقطع") : design.completeBaseName()) +
                    QStringLiteral(".dxf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString notice = ExportDxfTo(dialog.selectedFiles().first());
  if (!notice.isEmpty()) ShowFileNotice(*this, notice);
}
