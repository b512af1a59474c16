#include "ui/details_window/practice_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

#include "design/design_inputs.h"
#include "design/section_design.h"  // kCmPerM: the dimensions in the boxes' centimetres
#include "design_search/design_search.h"
#include "design_search/wall_cost.h"
#include "practice_check/check_derivation.h"
#include "practice_check/check_scale_drawing.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/check_ratio_list.h"
#include "ui/details_window/derivation_view.h"
#include "ui/details_window/design_comparison.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/method_verdict.h"
#include "ui/details_window/paragraph.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_panel.h"
#include "ui/details_window/practice_design_bar.h"
#include "ui/details_window/practice_tables.h"
#include "ui/drawings/scale_drawing_view.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/latest_design.h"

namespace {

// The workspace's columns, pixels. The wall to scale is read for its
// proportions beside the data: narrower than on a page of its own.
constexpr int kWallWidth = 110;
constexpr int kLeastRatiosWidth = 150;
constexpr int kDrawingWidth = 400;
constexpr int kStabilityWidth = 480;

// The cost of the checked wall per metre, with its concrete and steel.
QString CostWords(const PracticeCheck& check, const NumberFormat& format) {
  const WallQuantities quantities = QuantitiesOf(check);
  const double cost = CostOf(quantities, check.soil.priceConcrete, check.soil.priceSteel);
  return QStringLiteral("هزینه هر متر دیوار: %1 (بتن %2 m3، فولاد %3 kg)")
      .arg(practice_cells::FigureOrNone(cost, format),
           practice_cells::FigureOrNone(quantities.concrete, format),
           practice_cells::FigureOrNone(quantities.steel, format));
}

// Why the cost's steel is less than the schedule's: the cost model leaves
// out the bars that do not grow with the dimensions searched.
QString CostSteelNote() {
  return QStringLiteral(
      "فولاد هزینه، میلگردهای قائم جلوی دیوار، میلگردهای انتظار و وصله‌ها را ندارد؛ وزن همه "
      "میلگردها در صفحه «جزئیات آرماتور» است.");
}

}  // namespace

PracticePage::PracticePage(LatestDesign& latest, DesignExtras& extras, QWidget* parent)
    : QWidget(parent), latest_(latest), extras_(extras) {
  setObjectName(QStringLiteral("practicePage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  heading_ = Paragraph(this);
  heading_->setObjectName(QStringLiteral("practiceHeading"));
  QFont bold = font();
  bold.setBold(true);
  heading_->setFont(bold);
  layout->addWidget(heading_);
  designBar_ = new PracticeDesignBar(this);
  layout->addWidget(designBar_);
  notice_ = Paragraph(this);
  notice_->setObjectName(QStringLiteral("practiceNotice"));
  notice_->setAccessibleName(QStringLiteral("پیام کنترل با ضوابط روز"));
  QPalette palette = notice_->palette();
  // In the colour of a failed check.
  palette.setColor(QPalette::WindowText, details_tables::VerdictColour(Verdict::Failed));
  notice_->setPalette(palette);
  layout->addWidget(notice_);

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);

  // The workspace, from the right: the data, the wall, the checks (Arrange).
  workspace_ = new QGridLayout;
  data_ = new PracticeDataPanel(latest_, extras_, content);
  wall_ = new ScaleDrawingView(content);
  wall_->setObjectName(QStringLiteral("practiceWall"));
  wall_->setAccessibleName(QStringLiteral("دیوار کنترل با ضوابط روز به مقیاس"));
  wall_->setMinimumSize(kWallWidth, kWallWidth);
  wall_->setMaximumWidth(kWallWidth);
  ratios_ = check_ratio_list::Make(content);
  ratios_->setMinimumWidth(kLeastRatiosWidth);
  Arrange(true);
  contentLayout->addLayout(workspace_);

  results_ = new QWidget(content);
  auto* resultsLayout = new QVBoxLayout(results_);
  resultsLayout->setContentsMargins(0, 0, 0, 0);
  // The stability figures first, the static and the seismic case side by
  // side: what the engineer compares before the details.
  resultsLayout->addWidget(new QLabel(QStringLiteral("پایداری"), results_));
  stability_ = practice_tables::MakeStability(results_);
  stability_->setObjectName(QStringLiteral("practiceStability"));
  // Two columns of figures need no more; wider, the eye travels for nothing.
  stability_->setMaximumWidth(kStabilityWidth);
  // At the page's start (right to left), as wide as the page up to that:
  // the room beyond goes to a stretch, not to the table's own size.
  auto* stabilityRow = new QHBoxLayout;
  stabilityRow->addWidget(stability_, 1);
  stabilityRow->addStretch(0);
  resultsLayout->addLayout(stabilityRow);
  comparisonPart_ = new QWidget(results_);
  auto* comparisonLayout = new QVBoxLayout(comparisonPart_);
  comparisonLayout->setContentsMargins(0, 0, 0, 0);
  comparisonLayout->addWidget(new QLabel(
      QStringLiteral("دیوار روش و دیوار طراحی‌شده"), comparisonPart_));
  comparison_ = design_comparison::Make(comparisonPart_);
  comparisonLayout->addWidget(comparison_);
  resultsLayout->addWidget(comparisonPart_);
  resultsLayout->addWidget(new QLabel(QStringLiteral("کنترل‌ها"), results_));
  checks_ = practice_tables::MakeChecks(results_);
  checks_->setObjectName(QStringLiteral("practiceChecks"));
  resultsLayout->addWidget(checks_);
  resultsLayout->addWidget(new QLabel(QStringLiteral("فولادها"), results_));
  steel_ = practice_tables::MakeSteel(results_);
  steel_->setObjectName(QStringLiteral("practiceSteel"));
  resultsLayout->addWidget(steel_);
  resultsLayout->addWidget(new QLabel(QStringLiteral("محاسبات"), results_));
  derivation_ = new DerivationView(results_);
  derivation_->setObjectName(QStringLiteral("practiceDerivation"));
  resultsLayout->addWidget(derivation_);
  // The wall again, with its bars, figures and dimensions: too many for
  // the workspace's narrow column.
  drawing_ = new ScaleDrawingView(results_);
  drawing_->setObjectName(QStringLiteral("practiceDrawing"));
  drawing_->setAccessibleName(QStringLiteral(
      "دیوار کنترل با ضوابط روز به مقیاس، با میلگردها و اندازه‌ها"));
  drawing_->setMaximumWidth(kDrawingWidth);
  resultsLayout->addWidget(drawing_, 0, Qt::AlignHCenter);
  contentLayout->addWidget(results_);
  contentLayout->addStretch(1);
  scroll->setWidget(content);
  layout->addWidget(scroll, 1);

  // The keyboard goes as the page reads: the design's button, the data, the
  // checks' list, then the tables.
  QWidget* previous = designBar_->findChild<QWidget*>(QStringLiteral("cancelDesign"));
  setTabOrder(designBar_->findChild<QWidget*>(QStringLiteral("designToPractice")), previous);
  for (QWidget* next : data_->Controls()) {
    setTabOrder(previous, next);
    previous = next;
  }
  for (QWidget* next : {static_cast<QWidget*>(ratios_), static_cast<QWidget*>(stability_),
                        static_cast<QWidget*>(comparison_), static_cast<QWidget*>(checks_),
                        static_cast<QWidget*>(steel_)}) {
    setTabOrder(previous, next);
    previous = next;
  }

  connect(designBar_, &PracticeDesignBar::Requested, this, &PracticePage::Design);
  connect(designBar_, &PracticeDesignBar::Found, this, &PracticePage::TakeDesign);
  connect(&latest_, &LatestDesign::Changed, this, [this] { ++runs_; });
  connect(&latest_, &LatestDesign::Changed, this, &PracticePage::Refresh);
  connect(&extras_, &DesignExtras::CheckChanged, this, [this] {
    data_->TakeTexts();
    Refresh();
  });
  data_->TakeTexts();
}

void PracticePage::Arrange(bool side) {
  if (side == ratiosBeside_ && workspace_->count() > 0) return;
  ratiosBeside_ = side;
  for (QWidget* widget :
       {static_cast<QWidget*>(data_), static_cast<QWidget*>(wall_), static_cast<QWidget*>(ratios_)})
    workspace_->removeWidget(widget);
  workspace_->addWidget(data_, side ? 0 : 1, 0, Qt::AlignTop);
  workspace_->addWidget(wall_, side ? 0 : 1, 1, Qt::AlignTop);
  if (side) {
    workspace_->addWidget(ratios_, 0, 2, Qt::AlignTop);
  } else {
    // Too narrow for three columns: the checks above the data, still in
    // view as the page opens.
    workspace_->addWidget(ratios_, 0, 0, 1, 2, Qt::AlignTop);
  }
  workspace_->setColumnStretch(2, side ? 1 : 0);
  workspace_->setColumnStretch(0, side ? 0 : 1);
}

void PracticePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int spacing = 2 * workspace_->horizontalSpacing();
  const int least = data_->minimumSizeHint().width() + kWallWidth + kLeastRatiosWidth + spacing +
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  Arrange(width() >= least);
}

bool PracticePage::AnyDesigned() const {
  for (const bool designed : extras_.DesignedDimensions()) {
    if (designed) return true;
  }
  return false;
}

void PracticePage::Design() {
  if (!latest_.HasRun()) {
    designBar_->ShowRefusal(
        QStringLiteral("هنوز طراحی‌ای انجام نشده است."));
    return;
  }
  const StageResult<DesignInputs> read = ReadDesignInputs(latest_.Typed(), latest_.Format());
  if (read.Stopped()) {
    designBar_->ShowRefusal(QString::fromStdString(*read.stop));
    return;
  }
  DesignSearchInput input;
  input.inputs = read.quantities;
  input.format = latest_.Format();
  input.texts = extras_.CheckForCore();
  // What the last search found is free again; what was typed stays fixed.
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (extras_.DesignedDimensions()[i])
      input.texts[CheckDatumIndex(kWallDimensionKeys[i])].clear();
  }
  searchedTexts_ = extras_.CheckForCore();
  searchedRun_ = runs_;
  designBar_->Run(std::move(input));
}

void PracticePage::TakeDesign(const DesignResult& result) {
  // Data changed while it searched: its wall belongs to the data before.
  if (extras_.CheckForCore() != searchedTexts_ || runs_ != searchedRun_) {
    designBar_->ShowRefusal(QStringLiteral(
        "داده‌ها در میانه طراحی تغییر کردند و اندازه‌های یافته‌شده کنار گذاشته شدند؛ "
        "دوباره طراحی کنید."));
    return;
  }
  DesignExtras::CheckTexts texts = extras_.Check();
  DesignExtras::Designed designed{};
  DesignExtras::Governing governing;
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (!result.free[i]) continue;
    texts[CheckDatumIndex(kWallDimensionKeys[i])] =
        QString::fromStdString(DoubleText(result.dimensions[i] * kCmPerM, latest_.Format()));
    designed[i] = true;
    governing[i] = CoreText(result.governing[i]);
  }
  // One change: the wall is checked once, with the designed dimensions.
  extras_.SetAll(extras_.Project(), texts, designed, governing);
}

void PracticePage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) CheckAgain();
}

void PracticePage::Refresh() {
  stale_ = true;
  if (isVisible()) CheckAgain();
}

void PracticePage::CheckAgain() {
  stale_ = false;
  ShowCheck(latest_.HasRun()
                ? CheckToCurrentPractice(latest_.Record(), extras_.CheckForCore(), latest_.Format())
                : PracticeCheck{});
}

void PracticePage::ShowCheck(PracticeCheck check) {
  shown_ = std::move(check);
  const QString method =
      latest_.HasRun() ? MethodVerdictWords(latest_.Record())
                       : QStringLiteral("هنوز طراحی‌ای انجام نشده است.");
  const bool figures = practice_cells::HasFigures(shown_);
  heading_->setText(QStringLiteral("روش: ") + method + '\n' +
                    practice_cells::VerdictSentence(shown_) +
                    (figures ? '\n' + CostWords(shown_, latest_.Format()) : QString()));
  heading_->setToolTip(figures ? CostSteelNote() : QString());
  const bool refused =
      shown_.outcome == CheckOutcome::Data || shown_.outcome == CheckOutcome::Dimensions;
  notice_->setText(refused ? QString::fromStdString(shown_.notice) : QString());
  notice_->setVisible(refused);
  results_->setVisible(figures);
  wall_->setVisible(figures);
  ratios_->setVisible(figures);
  if (figures) {
    check_ratio_list::Fill(*ratios_, shown_, latest_.Format());
    practice_tables::FillStability(*stability_, shown_, latest_.Format());
    practice_tables::FillChecks(*checks_, shown_, latest_.Format());
    practice_tables::FillSteel(*steel_, shown_, latest_.Format());
    const bool designed = AnyDesigned();
    comparisonPart_->setVisible(designed);
    if (designed) {
      // The method's wall: every dimension the method's, the other data kept.
      CheckDataTexts methods = extras_.CheckForCore();
      for (const std::string_view key : kWallDimensionKeys) methods[CheckDatumIndex(key)].clear();
      design_comparison::Fill(*comparison_, latest_.Record(),
                              CheckToCurrentPractice(latest_.Record(), methods, latest_.Format()),
                              shown_, latest_.Format());
    }
    derivation_->Show(DeriveCheck(shown_, latest_.Format()));
    ScaleDrawing drawing = CheckScaleDrawing(shown_, latest_.Record(), latest_.Format());
    drawing_->SetDrawing(drawing);
    // The outline and the pressures alone: the boxes beside it hold the figures.
    drawing.labels.clear();
    drawing.dimensions.clear();
    wall_->SetDrawing(std::move(drawing));
  } else {
    drawing_->SetDrawing({});
    wall_->SetDrawing({});
    ratios_->setRowCount(0);
    stability_->setRowCount(0);
    checks_->setRowCount(0);
    steel_->setRowCount(0);
    derivation_->Show({});
  }
  data_->ShowValuesInUse(shown_);
}
