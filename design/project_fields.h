#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The project fields of a design: who designed and checked which wall of
// which project. Free texts, kept in the design file's "project" object
// under these keys, printed in the report's header and sign-off block.
struct ProjectField {
  const char* key;         // file key
  std::string_view words;  // Persian label
};

inline constexpr std::array<ProjectField, 7> kProjectFields{{
    {"project", "پروژه"},
    {"wall", "دیوار یا ایستگاه"},
    {"designer", "طراح"},
    {"checker", "کنترل کننده"},
    {"revision", "ویرایش"},
    // The length of wall the bar schedule counts its bars over, m (empty: 1 m).
    {"wall_length_m", "طول دیوار (m)"},
    {"note", "یادداشت"},
}};

// The place of a field in kProjectFields by its file key; kProjectFields.size()
// when no field has that key.
constexpr std::size_t ProjectFieldIndex(std::string_view key) {
  for (std::size_t i = 0; i < kProjectFields.size(); ++i) {
    if (key == kProjectFields[i].key) return i;
  }
  return kProjectFields.size();
}

// The fields the bar schedule, the report's sign-off and its page header read.
static_assert(ProjectFieldIndex("wall_length_m") < kProjectFields.size());
static_assert(ProjectFieldIndex("designer") < kProjectFields.size());
static_assert(ProjectFieldIndex("checker") < kProjectFields.size());
static_assert(ProjectFieldIndex("project") < kProjectFields.size());
static_assert(ProjectFieldIndex("wall") < kProjectFields.size());
static_assert(ProjectFieldIndex("revision") < kProjectFields.size());
