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

namespace {

// The place of `datum` of kCheckData in kWallDimensionKeys, or its size.
std::size_t DimensionOf(std::size_t datum) {
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (CheckDatumIndex(kWallDimensionKeys[i]) == datum) return i;
  }
  return kWallDimensionKeys.size();
}

}  // namespace

bool DesignExtras::IsDesigned(std::size_t datum) const {
  const std::size_t dimension = DimensionOf(datum);
  return dimension < designed_.size() && designed_[dimension];
}

void DesignExtras::SetCheckDatum(std::size_t datum, const QString& text) {
  if (datum >= check_.size()) return;
  const std::size_t dimension = DimensionOf(datum);
  const bool wasDesigned = dimension < designed_.size() && designed_[dimension];
  if (check_[datum] == text && !wasDesigned) return;
  check_[datum] = text;
  if (wasDesigned) {
    designed_[dimension] = false;
    governing_[dimension].clear();
  }
  emit CheckChanged();
}

void DesignExtras::SetAll(const ProjectTexts& project, const CheckTexts& check,
                          const Designed& designed, const Governing& governing) {
  const bool projectChanged = project != project_;
  const bool checkChanged = check != check_ || designed != designed_ || governing != governing_;
  project_ = project;
  check_ = check;
  designed_ = designed;
  governing_ = governing;
  if (projectChanged) emit ProjectChanged();
  if (checkChanged) emit CheckChanged();
}
