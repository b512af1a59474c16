#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "design_file/saved_design.h"

// The design file: a UTF-8 JSON object with a format name and version, the
// program's version, the twelve input texts, the bar diameter, the project
// fields, the data of the check to current practice and which of the wall's
// dimensions the design to current practice found.
inline constexpr const char* kDesignFileFormat = "retaining-wall-design";
inline constexpr int kDesignFileVersion = 5;
inline constexpr const char* kDesignFileSuffix = "rwall";
inline constexpr const char* kDesignFileMimeType = "application/x-retaining-wall-design";
// No design file comes near this; anything larger is not one, and is not
// read into memory whole.
inline constexpr qsizetype kLargestDesignFile = 1024 * 1024;  // bytes
// The most characters a box holds (a line edit's own limit): a longer text
// could not be shown as the file has it.
inline constexpr qsizetype kLongestInputText = 32767;

// What reading a file gave: the design, or a Persian text naming what is
// wrong with the file (then nothing of it may be used).
struct DesignFileReading {
  std::optional<SavedDesign> design;
  QString problem;
};

// The bytes of a design file for `design`, keys in a fixed order.
QByteArray DesignFileBytes(const SavedDesign& design);

// Checks every part of a file's bytes before anything is taken from them.
DesignFileReading ReadDesignFile(const QByteArray& bytes);
