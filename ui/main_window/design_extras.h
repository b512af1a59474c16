#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>

#include "design/project_fields.h"
#include "practice_check/check_data.h"

// The parts of a design that live beyond the main window's boxes: the
// project fields and the data of the check to current practice, as the
// user typed them in the details window (numbers in the user's format).
// They outlast the details window, which is made on first use: the design
// file keeps them, the report prints them and the check reads them.
class DesignExtras : public QObject {
  Q_OBJECT

 public:
  using ProjectTexts = std::array<QString, kProjectFields.size()>;
  using CheckTexts = std::array<QString, kCheckData.size()>;
  // Per wall dimension (kWallDimensionKeys order): whether the design to
  // current practice found it, and what governs it ("" for none named).
  using Designed = std::array<bool, kWallDimensionKeys.size()>;
  using Governing = std::array<QString, kWallDimensionKeys.size()>;

  explicit DesignExtras(QObject* parent = nullptr) : QObject(parent) {}

  const ProjectTexts& Project() const { return project_; }
  // In kCheckData order, "" for a datum's default.
  const CheckTexts& Check() const { return check_; }
  // The check's texts as the core reads them (UTF-8).
  CheckDataTexts CheckForCore() const;

  const Designed& DesignedDimensions() const { return designed_; }
  const Governing& GoverningChecks() const { return governing_; }
  // Whether the datum `datum` of kCheckData is a dimension the design found.
  bool IsDesigned(std::size_t datum) const;

  void SetProjectField(std::size_t field, const QString& text);
  // A dimension typed is the engineer's own: no longer designed.
  void SetCheckDatum(std::size_t datum, const QString& text);
  // All at once, as a design file opens or a design fills the dimensions.
  void SetAll(const ProjectTexts& project, const CheckTexts& check, const Designed& designed = {},
              const Governing& governing = {});

 signals:
  // After a text changed (never for a text set to what it was).
  void ProjectChanged();
  void CheckChanged();

 private:
  ProjectTexts project_;
  CheckTexts check_;
  Designed designed_{};
  Governing governing_;
};
