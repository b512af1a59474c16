#include "ui/details_window/practice_data_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/number_text.h"
#include "practice_check/seismic_coefficient.h"
#include "ui/controls/core_text.h"
#include "ui/controls/wheel_guard.h"
#include "ui/details_window/design_words.h"
#include "ui/details_window/paragraph.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_rows.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/latest_design.h"

namespace {

// Wide enough for "1234.56": a box holds one number.
constexpr int kBoxWidth = 60;
constexpr int kOfferLetters = 12;
// Pixels between two groups: a group reads as one block.
constexpr int kGroupGap = 6;

// A designed figure's look: neither a typed one (black on white) nor the
// method's value an empty box shows (grey).
const QColor kDesignedBase(0xDD, 0xEB, 0xFF);
const QColor kDesignedText(0x0B, 0x3D, 0x91);
// Whether a box shows its figure as designed.
constexpr const char* kDesignedProperty = "designed";

// Shows `box` as designed or as typed.
void ShowDesigned(QLineEdit& box, bool designed) {
  QPalette palette = box.parent() ? static_cast<QWidget*>(box.parent())->palette() : box.palette();
  if (designed) {
    palette.setColor(QPalette::Base, kDesignedBase);
    palette.setColor(QPalette::Text, kDesignedText);
  }
  box.setPalette(palette);
  QFont font = box.font();
  font.setBold(designed);
  box.setFont(font);
}

}  // namespace

PracticeDataPanel::PracticeDataPanel(LatestDesign& latest, DesignExtras& extras, QWidget* parent)
    : QWidget(parent), latest_(latest), extras_(extras) {
  setObjectName(QStringLiteral("practiceData"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kGroupGap);
  QFrame* group = nullptr;
  QGridLayout* grid = nullptr;
  int line = 0;
  for (std::size_t r = 0; r < kPracticeDataRows.size(); ++r) {
    const PracticeDataRow& row = kPracticeDataRows[r];
    if (row.kind == PracticeRowKind::Heading || !group) {
      group = new QFrame(this);
      group->setFrameShape(QFrame::StyledPanel);
      layout->addWidget(group);
      grid = new QGridLayout(group);
      grid->setContentsMargins(4, 4, 4, 4);
      grid->setVerticalSpacing(2);
      grid->setColumnStretch(0, 1);
      line = 0;
    }
    if (row.kind == PracticeRowKind::Heading) {
      QLabel* heading = Paragraph(group);
      heading->setText(CoreText(row.caption));
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      grid->addWidget(heading, line++, 0, 1, 3);
      continue;
    }
    controls_.push_back(MakeControl(r, group, *grid, line));
    // A list stands on a line of its own under its words.
    line += row.kind == PracticeRowKind::KhOffer ||
                    (row.kind == PracticeRowKind::Datum &&
                     kCheckData[CheckDatumIndex(row.key)].kind == CheckDatumKind::Option)
                ? 2
                : 1;
  }
  layout->addStretch(1);
  for (std::size_t i = 1; i < controls_.size(); ++i) setTabOrder(controls_[i - 1], controls_[i]);
}

QWidget* PracticeDataPanel::MakeControl(std::size_t r, QWidget* group, QGridLayout& grid,
                                        int line) {
  const PracticeDataRow& row = kPracticeDataRows[r];
  switch (row.kind) {
    case PracticeRowKind::Heading:
      break;
    case PracticeRowKind::MethodsWall: {
      auto* button = new QPushButton(CoreText(row.caption), group);
      button->setObjectName(QStringLiteral("methodsWall"));
      button->setAutoDefault(false);
      button->setAccessibleName(CoreText(row.caption));
      button->setToolTip(CoreText(row.tooltip));
      button->setAccessibleDescription(CoreText(row.tooltip));
      connect(button, &QPushButton::clicked, this, &PracticeDataPanel::ReturnToMethodsWall);
      grid.addWidget(button, line, 0, 1, 3);
      return button;
    }
    case PracticeRowKind::KhOffer: {
      // kh = A/2 of a zone of Standard 2800; the first item offers nothing.
      auto* offer = new QComboBox(group);
      TakeWheelOnlyWithFocus(*offer);
      offer->setObjectName(QStringLiteral("khOffer"));
      // Its longest zone's words would keep the panel wider than its column:
      // it shows the start of the chosen one, the list all of them.
      offer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      offer->setMinimumContentsLength(kOfferLetters);
      offer->addItem(QStringLiteral("پهنه‌ای برگزیده نشده"));
      for (const SeismicZoneFacts& zone : kSeismicZones) {
        offer->addItem(
            QStringLiteral("%1: A = %2، kh = %3")
                .arg(CoreText(zone.name),
                     QString::fromStdString(DoubleText(zone.A, latest_.Format())),
                     QString::fromStdString(DoubleText(SuggestedKh(zone.zone), latest_.Format()))));
      }
      const QString caption = CoreText(row.caption);
      offer->setAccessibleName(caption);
      offer->setToolTip(CoreText(SuggestedKhNote()));
      offer->setAccessibleDescription(CoreText(SuggestedKhNote()));
      connect(offer, &QComboBox::activated, this, &PracticeDataPanel::OfferKh);
      QLabel* label = Paragraph(group);
      label->setText(caption);
      label->setBuddy(offer);
      // Under its words, the group's width: the column stays narrow.
      grid.addWidget(label, line, 0, 1, 3);
      grid.addWidget(offer, line + 1, 0, 1, 3);
      return offer;
    }
    case PracticeRowKind::Datum:
      break;
  }
  const std::size_t datum = CheckDatumIndex(row.key);
  const CheckDatum& facts = kCheckData[datum];
  DatumBox box{datum, r};
  QWidget* widget = nullptr;
  if (facts.kind == CheckDatumKind::Option) {
    box.option = new QComboBox(group);
    TakeWheelOnlyWithFocus(*box.option);
    for (const std::string_view caption : row.optionCaptions)
      box.option->addItem(CoreText(caption));
    // The default is the first option; an empty text keeps it.
    connect(box.option, &QComboBox::activated, this, [this, datum](int index) {
      extras_.SetCheckDatum(datum, index == 0 ? QString() : CoreText(kCheckData[datum].options[1]));
    });
    widget = box.option;
  } else {
    box.number = new QLineEdit(group);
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
  QLabel* label = Paragraph(group);
  label->setText(words);
  label->setBuddy(widget);
  if (box.option) {
    // An option's captions are words: the list stands under its label, the
    // group's width, and the column stays narrow.
    grid.addWidget(label, line, 0, 1, 3);
    grid.addWidget(widget, line + 1, 0, 1, 3);
  } else {
    grid.addWidget(label, line, 0);
    grid.addWidget(widget, line, 1);
    if (!unit.isEmpty()) grid.addWidget(new QLabel(unit, group), line, 2);
  }
  boxes_.push_back(box);
  return widget;
}

void PracticeDataPanel::TakeTexts() {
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

void PracticeDataPanel::ReturnToMethodsWall() {
  DesignExtras::CheckTexts texts = extras_.Check();
  for (const std::string_view key : kWallDimensionKeys) texts[CheckDatumIndex(key)].clear();
  // The method's stem has a vertical front face.
  texts[CheckDatumIndex("stem_front_batter_cm")].clear();
  // One change, so the wall is checked once.
  extras_.SetAll(extras_.Project(), texts);
}

void PracticeDataPanel::OfferKh(int item) {
  if (item <= 0) return;  // no zone chosen
  const SeismicZoneFacts& zone = kSeismicZones[static_cast<std::size_t>(item - 1)];
  extras_.SetCheckDatum(CheckDatumIndex("kh"), QString::fromStdString(DoubleText(
                                                   SuggestedKh(zone.zone), latest_.Format())));
}

void PracticeDataPanel::ShowValuesInUse(const PracticeCheck& check) {
  const NumberFormat& format = latest_.Format();
  const CheckDataTexts texts = extras_.CheckForCore();
  for (const DatumBox& box : boxes_) {
    if (!box.number) continue;
    // The value the check used, else what an empty box means.
    QString shown = practice_cells::ValueInUse(kPracticeDataRows[box.row], check, texts, format);
    if (shown.isEmpty()) shown = practice_cells::DefaultWords(kCheckData[box.datum], format);
    box.number->setPlaceholderText(shown);
    const bool designed = extras_.IsDesigned(box.datum);
    if (designed != box.number->property(kDesignedProperty).toBool()) {
      box.number->setProperty(kDesignedProperty, designed);
      ShowDesigned(*box.number, designed);
    }
    const std::string_view tooltip = kPracticeDataRows[box.row].tooltip;
    box.number->setToolTip(designed ? design_words::DesignedTooltip(GoverningOf(box.datum), check)
                                    : CoreText(tooltip));
  }
}

std::string PracticeDataPanel::GoverningOf(std::size_t datum) const {
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (CheckDatumIndex(kWallDimensionKeys[i]) == datum)
      return extras_.GoverningChecks()[i].toStdString();
  }
  return {};
}
