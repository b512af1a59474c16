#include "ui/main_window/design_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "bars/bar_diameters.h"
#include "design/boxes.h"
#include "design_file/decimal_mark.h"
#include "design_file/design_file_format.h"
#include "design_file/design_file_io.h"
#include "ui/controls/notice_box.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/remembered_files.h"
#include "ui/main_window/unsaved_question.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DesignFiles::DesignFiles(QWidget& window, Boxes& boxes, const NumberFormat& format,
                         std::function<void()> runDesign)
    : QObject(&window),
      window_(window),
      boxes_(boxes),
      format_(format),
      runDesign_(std::move(runDesign)),
      extras_(new DesignExtras(this)) {
  WatchEdits();
}

QString DesignFiles::FileName() const {
  return path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
}

bool DesignFiles::Save(QWidget* over) {
  if (path_.isEmpty()) return SaveAs(over);
  const QString notice = SaveTo(path_);
  Tell(notice, over);
  return notice.isEmpty();
}

bool DesignFiles::SaveAs(QWidget* over) {
  const QString path = ChooseFile(true, over);
  if (path.isEmpty()) return false;
  const QString notice = SaveTo(path);
  Tell(notice, over);
  return notice.isEmpty();
}

void DesignFiles::Open(QWidget* over) {
  if (!MayReplaceDesign(over)) return;
  const QString path = ChooseFile(false, over);
  if (!path.isEmpty()) OpenAndTell(path, over);
}

bool DesignFiles::MayReplaceDesign(QWidget* over) {
  NoteEdit();
  if (!changed_) return true;
  switch (AskAboutUnsaved(over ? *over : window_, FileName())) {
    case UnsavedAnswer::Save:
      return Save(over);
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

QByteArray DesignFiles::CurrentBytes() const { return DesignFileBytes(TakeDesign()); }

void DesignFiles::MarkUnchanged() {
  kept_ = CurrentBytes();
  NoteEdit();
}

void DesignFiles::WatchEdits() {
  // Whatever a file keeps: the inputs, the diameter, the project fields
  // and the check's data. The comparison itself is of the whole file.
  for (const FileInput& input : kFileInputs) {
    if (auto* box = window_.findChild<QLineEdit*>(input.box))
      connect(box, &QLineEdit::textChanged, this, &DesignFiles::NoteEdit);
  }
  if (auto* list = window_.findChild<QListWidget*>(box::kDiameterList))
    connect(list, &QListWidget::itemSelectionChanged, this, &DesignFiles::NoteEdit);
  connect(extras_, &DesignExtras::ProjectChanged, this, &DesignFiles::NoteEdit);
  connect(extras_, &DesignExtras::CheckChanged, this, &DesignFiles::NoteEdit);
}

void DesignFiles::NoteEdit() {
  const bool changed = CurrentBytes() != kept_;
  if (changed == changed_) return;
  changed_ = changed;
  // The main window's title is not seen (it has no frame); window lists
  // and screen readers read it.
  window_.setWindowModified(changed_);
  emit ChangedStateChanged(changed_);
}

QString DesignFiles::RecoverFrom(const QString& path) {
  const DesignFileReading reading = ReadDesignFileAt(path);
  if (!reading.design) return reading.problem;
  PutDesign(*reading.design);
  if (!path_.isEmpty()) {
    path_.clear();
    emit FilePathChanged(path_);
  }
  NoteEdit();
  return {};
}

void DesignFiles::OpenAndTell(const QString& path, QWidget* over) { Tell(OpenFrom(path), over); }

QString DesignFiles::SaveTo(const QString& path) {
  const QByteArray bytes = CurrentBytes();
  const QString notice = WriteDesignFileAt(path, bytes);
  if (notice.isEmpty()) {
    SetFilePath(path);
    remembered_files::AddRecent(path);
    kept_ = bytes;
    NoteEdit();
  }
  return notice;
}

QString DesignFiles::OpenFrom(const QString& path) {
  const DesignFileReading reading = ReadDesignFileAt(path);
  if (!reading.design) return reading.problem;
  PutDesign(*reading.design);
  SetFilePath(path);
  remembered_files::AddRecent(path);
  // What was read, as this program writes it: a file of an earlier version
  // is not changed by being read.
  MarkUnchanged();
  return {};
}

SavedDesign DesignFiles::TakeDesign() const {
  SavedDesign design;
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    design.inputs[i] = ToFileDecimalMark(FromUtf8(boxes_.Text(kFileInputs[i].box)), format_);
  }
  if (const std::optional<short> diameter = DiameterAt(boxes_.SelectedIndex()))
    design.barDiameterMm = *diameter;
  design.project = extras_->Project();
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    design.check[i] = CheckTextToFile(i, extras_->Check()[i], format_);
  }
  design.designed = extras_->DesignedDimensions();
  design.governing = extras_->GoverningChecks();
  return design;
}

void DesignFiles::PutDesign(const SavedDesign& design) {
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    boxes_.SetText(kFileInputs[i].box,
                   FromFileDecimalMark(design.inputs[i], format_).toStdString());
  }
  if (auto* list = window_.findChild<QListWidget*>(box::kDiameterList)) {
    const int row = DiameterIndex(design.barDiameterMm);
    if (row < 0) {
      list->selectionModel()->clear();
    } else {
      list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
      list->scrollToItem(list->item(row));
    }
  }
  DesignExtras::CheckTexts check;
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    check[i] = CheckTextFromFile(i, design.check[i], format_);
  }
  extras_->SetAll(design.project, check, design.designed, design.governing);
  for (const char* result : box::kDesignResults) boxes_.SetText(result, "");
  // The bar calculator's results go with the design's: they belong to the
  // area and diameter of the data that went before.
  for (const char* result : box::kBarResults) boxes_.SetText(result, "");
  runDesign_();
}

void DesignFiles::SetFilePath(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (absolute == path_) return;
  path_ = absolute;
  emit FilePathChanged(path_);
}

QString DesignFiles::ChooseFile(bool forSaving, QWidget* over) {
  // Qt's own dialog rather than the platform's: it speaks Persian and runs
  // right to left with Qt's translation.
  QFileDialog dialog(over ? over : &window_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(
      {"طرح دیوار حایل (*." + QString(kDesignFileSuffix) + ")", "همه فایل‌ها (*)"});
  // The open file's folder; else the folder a dialog last showed; else home.
  QString folder =
      path_.isEmpty() ? remembered_files::LastFolder() : QFileInfo(path_).absolutePath();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  dialog.setDirectory(folder);
  if (forSaving) {
    dialog.setWindowTitle("ذخیره طرح");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(kDesignFileSuffix);
    if (!path_.isEmpty()) dialog.selectFile(QFileInfo(path_).fileName());
  } else {
    dialog.setWindowTitle("باز کردن طرح");
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  remembered_files::SetLastFolder(QFileInfo(chosen).absolutePath());
  return chosen;
}

void DesignFiles::Tell(const QString& notice, QWidget* over) {
  if (notice.isEmpty()) return;
  QWidget& parent = over ? *over : window_;
  if (parent.isVisible()) return ShowFileNotice(parent, notice);
  // A file opened before the window shows (one named at start): the notice
  // waits for the window, so that it stands over it.
  QTimer::singleShot(0, &parent, [&parent, notice] { ShowFileNotice(parent, notice); });
}
