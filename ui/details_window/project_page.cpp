#include "ui/details_window/project_page.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/controls/core_text.h"
#include "ui/main_window/design_extras.h"

namespace {

// The note, the last field, takes a few lines.
constexpr std::size_t kNote = kProjectFields.size() - 1;
constexpr int kNoteLines = 4;

}  // namespace

ProjectPage::ProjectPage(DesignExtras& extras, QWidget* parent) : QWidget(parent), extras_(extras) {
  setObjectName(QStringLiteral("projectPage"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      QStringLiteral(
          "در سرصفحه گزارش و در جای امضای برگ آخر آن می‌آیند و با طرح ذخیره می‌شوند."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  for (std::size_t f = 0; f < kProjectFields.size(); ++f) {
    const ProjectField& field = kProjectFields[f];
    QWidget* box = nullptr;
    if (f == kNote) {
      note_ = new QPlainTextEdit(this);
      // Tab goes on to the next control, as in the other boxes.
      note_->setTabChangesFocus(true);
      note_->setFixedHeight(kNoteLines * note_->fontMetrics().lineSpacing() +
                            2 * note_->frameWidth() + 8);
      connect(note_, &QPlainTextEdit::textChanged, this,
              [this] { extras_.SetProjectField(kNote, note_->toPlainText()); });
      box = note_;
    } else {
      auto* line = new QLineEdit(this);
      connect(line, &QLineEdit::textEdited, this,
              [this, f](const QString& text) { extras_.SetProjectField(f, text); });
      lines_[f] = line;
      box = line;
    }
    box->setObjectName(CoreText(field.key));
    box->setAccessibleName(CoreText(field.words));
    auto* label = new QLabel(CoreText(field.words), this);
    label->setBuddy(box);
    form->addRow(label, box);
  }
  layout->addLayout(form);
  layout->addStretch(1);
  connect(&extras_, &DesignExtras::ProjectChanged, this, &ProjectPage::TakeTexts);
  TakeTexts();
}

void ProjectPage::TakeTexts() {
  const DesignExtras::ProjectTexts& texts = extras_.Project();
  for (std::size_t f = 0; f < lines_.size(); ++f) {
    if (lines_[f]->text() != texts[f]) lines_[f]->setText(texts[f]);
  }
  if (note_->toPlainText() != texts[kNote]) note_->setPlainText(texts[kNote]);
}
