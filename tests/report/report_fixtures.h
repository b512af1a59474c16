#pragma once

// What the report's tests share: the window's defaults as a design file,
// and the report's text normalised for comparing words.

#include <QString>
#include <map>

#include "design_file/saved_design.h"

// The window's defaults as a design file keeps them (a 3 m wall in 1.7 t/m3
// backfill, fc 210, fy 4000, qa 2.4, no surcharge, Df 1.2, phi 35, mu 0.6,
// k 1, c 0.2, 5 cm2/m for the bar calculator), with the inputs named in
// `changes` (by their keys in the file) typed otherwise.
inline SavedDesign DefaultDesign(const std::map<QString, QString>& changes = {}) {
  const std::map<QString, QString> defaults = {
      {"H", "3"},    {"gamma", "1.7"}, {"fc", "210"}, {"fy", "4000"}, {"qa", "2.4"}, {"q", "0"},
      {"Df", "1.2"}, {"phi", "35"},    {"mu", "0.6"}, {"k", "1"},     {"c", "0.2"},  {"AsReq", "5"},
  };
  SavedDesign design;
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    const QString key = kFileInputs[i].key;
    const auto changed = changes.find(key);
    design.inputs[i] = changed != changes.end() ? changed->second : defaults.at(key);
  }
  return design;
}

// A text of the report as words are compared: compatibility forms folded
// (the PDF's Arabic presentation forms to their letters), the zero-width
// non-joiner and the direction marks and isolates dropped.
inline QString Normalised(const QString& text) {
  QString normal = text.normalized(QString::NormalizationForm_KC);
  normal.removeIf([](QChar c) {
    return c.unicode() == 0x200C || (c.unicode() >= 0x202A && c.unicode() <= 0x202E) ||
           (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
  });
  return normal;
}
