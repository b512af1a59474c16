#include "ui/details_window/derivation_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "practice_check/check_derivation.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/details_tables.h"

namespace {

QString Text(const std::string& text) { return CoreText(text); }

QLabel* Label(const QString& text, QWidget* parent, bool formula = false) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (formula) {
    // A formula reads left to right inside the right-to-left page.
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft);
  }
  return label;
}

void AddLine(QVBoxLayout& layout, const DerivationLine& line, QWidget* parent) {
  QString head = Text(line.label);
  if (!line.clause.empty()) head += (head.isEmpty() ? "(" : " (") + Text(line.clause) + ")";
  if (!head.isEmpty()) layout.addWidget(Label(head, parent));
  if (!line.formula.empty()) layout.addWidget(Label(Text(line.formula), parent, true));
}

QTableWidget* Table(const DerivationTable& data, const QString& name, QWidget* parent) {
  QStringList headers;
  for (const std::string& header : data.headers) headers << Text(header);
  QTableWidget* table = details_tables::Make(headers, name, parent);
  table->setRowCount(static_cast<int>(data.rows.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const std::vector<std::string>& row = data.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()) && c < table->columnCount(); ++c) {
      table->setItem(
          r, c,
          details_tables::Item(Text(row[static_cast<std::size_t>(c)]),
                               c == 0 ? Qt::AlignVCenter : details_tables::kFigureAlign));
    }
  }
  // As wide as the page: its columns share the width, nothing scrolls.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One line a row: a name and its figures.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
  // As tall as its rows: the page scrolls as a whole.
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  table->setFixedHeight(height);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

}  // namespace

DerivationView::DerivationView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
}

void DerivationView::Show(const std::vector<DerivationPart>& parts) {
  while (QLayoutItem* item = layout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const DerivationPart& part : parts) {
    QLabel* heading = Label(Text(part.heading), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout_->addWidget(heading);
    for (const DerivationLine& line : part.lines) AddLine(*layout_, line, this);
    if (!part.table.headers.empty())
      layout_->addWidget(Table(part.table, Text(part.heading), this));
    for (const DerivationLine& line : part.after) AddLine(*layout_, line, this);
  }
}
