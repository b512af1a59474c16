#pragma once

#include <QWidget>
#include <array>

#include "design/project_fields.h"

class DesignExtras;
class QLineEdit;
class QPlainTextEdit;

// The details window's page of the project fields: who designs and checks
// which wall of which project, as free texts the design file keeps and the
// report prints. One box a field of kProjectFields, the note several lines.
class ProjectPage : public QWidget {
  Q_OBJECT

 public:
  ProjectPage(DesignExtras& extras, QWidget* parent);

 private:
  void TakeTexts();

  DesignExtras& extras_;
  // The last field, the note, is the text of several lines.
  std::array<QLineEdit*, kProjectFields.size() - 1> lines_{};
  QPlainTextEdit* note_ = nullptr;
};
