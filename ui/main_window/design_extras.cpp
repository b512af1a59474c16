#include "ui/main_window/design_extras.h"

CheckDataTexts DesignExtras::CheckForCore() const {
  CheckDataTexts texts;
  for (std::size_t i = 0; i < check_.size(); ++i) texts[i] = check_[i].toStdString();
  return texts;
}

void DesignExtras::SetProjectField(std::size_t field, const QString& text) {
  if (field >= project_.size() || project_[field] == text) return;
  project_[field] = text;
  emit ProjectChanged();
}

void DesignExtras::SetCheckDatum(std::size_t datum, const QString& text) {
  if (datum >= check_.size() || check_[datum] == text) return;
  check_[datum] = text;
  emit CheckChanged();
}

void DesignExtras::SetAll(const ProjectTexts& project, const CheckTexts& check) {
  const bool projectChanged = project != project_;
  const bool checkChanged = check != check_;
  project_ = project;
  check_ = check;
  if (projectChanged) emit ProjectChanged();
  if (checkChanged) emit CheckChanged();
}
