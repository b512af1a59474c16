#include "ui/details_window/practice_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "design/number_text.h"
#include "practice_check/check_scale_drawing.h"
#include "practice_check/practice_words.h"
#include "practice_check/seismic_coefficient.h"
#include "ui/controls/core_text.h"
#include "ui/controls/wheel_guard.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/method_verdict.h"
#include "ui/details_window/paragraph.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_rows.h"
#include "ui/details_window/practice_tables.h"
#include "ui/drawings/scale_drawing_view.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/latest_design.h"

namespace {

// Wide enough for "1234.56": a box holds one number.
constexpr int kBoxWidth = 96;
constexpr int kDrawingWidth = 400;
constexpr int kStabilityWidth = 480;
constexpr int kOfferLetters = 16;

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
  MakeBoxes(content);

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
  drawing_ = new ScaleDrawingView(results_);
  drawing_->setObjectName(QStringLiteral("practiceDrawing"));
  drawing_->setAccessibleName(QStringLiteral("دیوار کنترل با ضوابط روز به مقیاس"));
  // Narrower than the page: the tall wall then fits a screen or two.
  drawing_->setMaximumWidth(kDrawingWidth);
  resultsLayout->addWidget(drawing_, 0, Qt::AlignHCenter);
  resultsLayout->addWidget(new QLabel(QStringLiteral("کنترل‌ها"), results_));
  checks_ = practice_tables::MakeChecks(results_);
  checks_->setObjectName(QStringLiteral("practiceChecks"));
  resultsLayout->addWidget(checks_);
  resultsLayout->addWidget(new QLabel(QStringLiteral("فولادها"), results_));
  steel_ = practice_tables::MakeSteel(results_);
  steel_->setObjectName(QStringLiteral("practiceSteel"));
  resultsLayout->addWidget(steel_);
  contentLayout->addWidget(results_);
  contentLayout->addStretch(1);
  scroll->setWidget(content);
  layout->addWidget(scroll, 1);

  // The keyboard goes down the page as it reads: the boxes in their rows,
  // then the tables.
  QWidget* previous = nullptr;
  for (const DatumBox& box : boxes_) {
    QWidget* widget = box.number ? static_cast<QWidget*>(box.number) : box.option;
    if (previous) setTabOrder(previous, widget);
    previous = widget;
    if (box.row + 1 < kPracticeDataRows.size() &&
        kPracticeDataRows[box.row + 1].kind == PracticeRowKind::MethodsWall) {
      setTabOrder(previous, methodsWall_);
      previous = methodsWall_;
    }
    if (box.row + 1 < kPracticeDataRows.size() &&
        kPracticeDataRows[box.row + 1].kind == PracticeRowKind::KhOffer) {
      setTabOrder(previous, khOffer_);
      previous = khOffer_;
    }
  }
  setTabOrder(previous, stability_);
  setTabOrder(stability_, checks_);
  setTabOrder(checks_, steel_);

  connect(&latest_, &LatestDesign::Changed, this, &PracticePage::Refresh);
  connect(&extras_, &DesignExtras::CheckChanged, this, [this] {
    TakeTexts();
    Refresh();
  });
  TakeTexts();
}

void PracticePage::MakeBoxes(QWidget* holder) {
  auto* grid = new QGridLayout;
  grid->setColumnStretch(0, 1);
  for (std::size_t r = 0; r < kPracticeDataRows.size(); ++r) {
    const PracticeDataRow& row = kPracticeDataRows[r];
    const int line = static_cast<int>(r);
    switch (row.kind) {
      case PracticeRowKind::Heading: {
        auto* heading = new QLabel(CoreText(row.caption), holder);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, line, 0, 1, 3);
        break;
      }
      case PracticeRowKind::MethodsWall:
        methodsWall_ = new QPushButton(CoreText(row.caption), holder);
        methodsWall_->setObjectName(QStringLiteral("methodsWall"));
        methodsWall_->setAutoDefault(false);
        methodsWall_->setAccessibleName(CoreText(row.caption));
        methodsWall_->setToolTip(CoreText(row.tooltip));
        methodsWall_->setAccessibleDescription(CoreText(row.tooltip));
        connect(methodsWall_, &QPushButton::clicked, this, &PracticePage::ReturnToMethodsWall);
        grid->addWidget(methodsWall_, line, 1, 1, 2);
        break;
      case PracticeRowKind::KhOffer: {
        // kh = A/2 of a zone of Standard 2800; the first item offers nothing.
        khOffer_ = new QComboBox(holder);
        TakeWheelOnlyWithFocus(*khOffer_);
        khOffer_->setObjectName(QStringLiteral("khOffer"));
        // Its longest zone's words would keep the page wider than a 380 px
        // window: it shows the start of the chosen one, the list all of them.
        khOffer_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        khOffer_->setMinimumContentsLength(kOfferLetters);
        khOffer_->addItem(QStringLiteral("پهنه‌ای برگزیده نشده"));
        for (const SeismicZoneFacts& zone : kSeismicZones) {
          khOffer_->addItem(QStringLiteral("%1: A = %2، kh = %3")
                                .arg(CoreText(zone.name),
                                     QString::fromStdString(DoubleText(zone.A, latest_.Format())),
                                     QString::fromStdString(
                                         DoubleText(SuggestedKh(zone.zone), latest_.Format()))));
        }
        const QString caption = CoreText(row.caption);
        khOffer_->setAccessibleName(caption);
        khOffer_->setToolTip(CoreText(SuggestedKhNote()));
        khOffer_->setAccessibleDescription(CoreText(SuggestedKhNote()));
        connect(khOffer_, &QComboBox::activated, this, &PracticePage::OfferKh);
        auto* label = new QLabel(caption, holder);
        label->setWordWrap(true);  // as the data's labels
        label->setBuddy(khOffer_);
        grid->addWidget(label, line, 0);
        grid->addWidget(khOffer_, line, 1, 1, 2);
        break;
      }
      case PracticeRowKind::Datum: {
        const std::size_t datum = CheckDatumIndex(row.key);
        const CheckDatum& facts = kCheckData[datum];
        DatumBox box{datum, r};
        QWidget* widget = nullptr;
        if (facts.kind == CheckDatumKind::Option) {
          box.option = new QComboBox(holder);
          TakeWheelOnlyWithFocus(*box.option);
          for (const std::string_view caption : row.optionCaptions)
            box.option->addItem(CoreText(caption));
          // The default is the first option; an empty text keeps it.
          connect(box.option, &QComboBox::activated, this, [this, datum](int index) {
            extras_.SetCheckDatum(datum,
                                  index == 0 ? QString() : CoreText(kCheckData[datum].options[1]));
          });
          widget = box.option;
        } else {
          box.number = new QLineEdit(holder);
          box.number->setFixedWidth(kBoxWidth);
          // Numbers read left to right, as in the main window's boxes.
          box.number->setLayoutDirection(Qt::LeftToRight);
          box.number->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
          connect(box.number, &QLineEdit::textEdited, this,
                  [this, datum](const QString& text) { extras_.SetCheckDatum(datum, text); });
          widget = box.number;
        }
        widget->setObjectName(CoreText(row.key));
        const QString words = CoreText(facts.words);
        widget->setAccessibleName(words);
        const QString unit = CoreText(facts.unit);
        QString description = unit.isEmpty() ? QString() : QStringLiteral("یکا: ") + unit;
        if (!row.tooltip.empty()) {
          widget->setToolTip(CoreText(row.tooltip));
          description +=
              (description.isEmpty() ? QString() : QStringLiteral("؛ ")) + CoreText(row.tooltip);
        }
        widget->setAccessibleDescription(description);
        auto* label = new QLabel(words, holder);
        label->setBuddy(widget);
        // A long label takes two lines in the narrowest window rather than
        // widen the page beyond it.
        label->setWordWrap(true);
        grid->addWidget(label, line, 0);
        grid->addWidget(widget, line, 1);
        if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, holder), line, 2);
        boxes_.push_back(box);
        break;
      }
    }
  }
  static_cast<QVBoxLayout*>(holder->layout())->addLayout(grid);
}

void PracticePage::TakeTexts() {
  const DesignExtras::CheckTexts& texts = extras_.Check();
  for (const DatumBox& box : boxes_) {
    const QString& text = texts[box.datum];
    if (box.number) {
      // Only a text that differs: the one being typed keeps its cursor.
      if (box.number->text() != text) box.number->setText(text);
    } else {
      const bool second = text == CoreText(kCheckData[box.datum].options[1]);
      box.option->setCurrentIndex(second ? 1 : 0);
    }
  }
}

void PracticePage::ReturnToMethodsWall() {
  DesignExtras::CheckTexts texts = extras_.Check();
  for (const std::string_view key : kWallDimensionKeys) texts[CheckDatumIndex(key)].clear();
  // One change, so the wall is checked once.
  extras_.SetAll(extras_.Project(), texts);
}

void PracticePage::OfferKh(int item) {
  if (item <= 0) return;  // no zone chosen
  const SeismicZoneFacts& zone = kSeismicZones[static_cast<std::size_t>(item - 1)];
  extras_.SetCheckDatum(CheckDatumIndex("kh"), QString::fromStdString(DoubleText(
                                                   SuggestedKh(zone.zone), latest_.Format())));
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
  heading_->setText(QStringLiteral("روش: ") + method + '\n' +
                    practice_cells::VerdictSentence(shown_));
  const bool refused =
      shown_.outcome == CheckOutcome::Data || shown_.outcome == CheckOutcome::Dimensions;
  notice_->setText(refused ? QString::fromStdString(shown_.notice) : QString());
  notice_->setVisible(refused);
  const bool figures = practice_cells::HasFigures(shown_);
  results_->setVisible(figures);
  if (figures) {
    practice_tables::FillStability(*stability_, shown_, latest_.Format());
    practice_tables::FillChecks(*checks_, shown_, latest_.Format());
    practice_tables::FillSteel(*steel_, shown_, latest_.Format());
    drawing_->SetDrawing(CheckScaleDrawing(shown_, latest_.Record(), latest_.Format()));
  } else {
    drawing_->SetDrawing({});
    stability_->setRowCount(0);
    checks_->setRowCount(0);
    steel_->setRowCount(0);
  }
  ShowValuesInUse();
}

void PracticePage::ShowValuesInUse() {
  const NumberFormat& format = latest_.Format();
  const CheckDataTexts texts = extras_.CheckForCore();
  for (const DatumBox& box : boxes_) {
    if (!box.number) continue;
    // The value the check used, else what an empty box means.
    QString shown = practice_cells::ValueInUse(kPracticeDataRows[box.row], shown_, texts, format);
    if (shown.isEmpty()) shown = practice_cells::DefaultWords(kCheckData[box.datum], format);
    box.number->setPlaceholderText(shown);
  }
}
