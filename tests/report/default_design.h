#pragma once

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
