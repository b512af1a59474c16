#pragma once

#include <QByteArray>
#include <vector>

#include "program_version.h"

// Design files for the tests, as bytes.
namespace design_file_samples {

// The window's default data with the point as decimal mark, no diameter
// chosen: the file a fresh window saves in any locale.
inline QByteArray Defaults() {
  return QByteArray(
             "{\n"
             "    \"format\": \"retaining-wall-design\",\n"
             "    \"version\": 1,\n"
             "    \"program_version\": \"") +
         kProgramVersion +
         "\",\n"
         "    \"inputs\": {\n"
         "        \"H\": \"3\",\n"
         "        \"gamma\": \"1.7\",\n"
         "        \"fc\": \"210\",\n"
         "        \"fy\": \"4000\",\n"
         "        \"qa\": \"2.4\",\n"
         "        \"q\": \"0\",\n"
         "        \"Df\": \"1.2\",\n"
         "        \"phi\": \"35\",\n"
         "        \"mu\": \"0.6\",\n"
         "        \"k\": \"1\",\n"
         "        \"c\": \"0.2\",\n"
         "        \"AsReq\": \"5\"\n"
         "    },\n"
         "    \"bar_diameter_mm\": null\n"
         "}\n";
}

// The defaults with one piece replaced.
inline QByteArray DefaultsWith(const char* piece, const QByteArray& replacement) {
  QByteArray bytes = Defaults();
  Q_ASSERT(bytes.contains(piece));
  return bytes.replace(piece, replacement);
}

// A file that must not open, and words its notice must hold.
struct BrokenFile {
  const char* name;
  QByteArray bytes;
  const char* named;  // UTF-8
};

inline std::vector<BrokenFile> BrokenFiles() {
  using design_file_samples::DefaultsWith;
  return {
      {"empty", "", "JSON درست نیست"},
      {"not JSON", Defaults().left(40), "JSON درست نیست"},
      {"a JSON array", "[1, 2]", "شیء JSON نیست"},
      {"another format", DefaultsWith("retaining-wall-design", "spreadsheet"),
       "قالب آن «spreadsheet»"},
      {"a newer version", DefaultsWith("\"version\": 1", "\"version\": 2"),
       "نسخه تازه‌تری"},
      {"version zero", DefaultsWith("\"version\": 1", "\"version\": 0"), "شناخته نیست"},
      {"version as text", DefaultsWith("\"version\": 1", "\"version\": \"1\""),
       "«version» باید عدد درست"},
      {"no format", DefaultsWith("\"format\": \"retaining-wall-design\",", ""),
       "«format» در آن نیست"},
      {"an input missing", DefaultsWith("\"phi\": \"35\",", ""), "«phi» در آن نیست"},
      {"no diameter", DefaultsWith(",\n    \"bar_diameter_mm\": null", ""),
       "«bar_diameter_mm» در آن نیست"},
      {"a key too many", DefaultsWith("\"version\": 1,", "\"version\": 1, \"note\": \"x\","),
       "ناشناخته «note»"},
      {"an input too many", DefaultsWith("\"H\": \"3\",", "\"H\": \"3\", \"Text1\": \"3\","),
       "ناشناخته «Text1»"},
      {"an input twice", DefaultsWith("\"H\": \"3\",", "\"H\": \"3\", \"H\": \"4\","),
       "«H» در آن دو بار آمده است"},
      {"an input longer than its box holds",
       DefaultsWith("\"H\": \"3\"", "\"H\": \"" + QByteArray(32768, '3') + "\""),
       "«H» بلندتر از آن است"},
      {"an input as a number", DefaultsWith("\"H\": \"3\"", "\"H\": 3"), "«H» باید متن"},
      {"inputs as an array", DefaultsWith("\"inputs\": {", "\"inputs\": [{").replace("},", "}],"),
       "«inputs» باید یک شیء JSON"},
      {"program version as a number", DefaultsWith(kProgramVersion, "").replace("\"\",", "1,"),
       "«program_version» باید متن"},
      {"diameter as text", DefaultsWith("null", "\"20\""), "«bar_diameter_mm» باید عدد درست"},
      {"diameter not a whole number", DefaultsWith("null", "20.5"),
       "«bar_diameter_mm» باید عدد درست"},
      {"diameter not in the list", DefaultsWith("null", "13"),
       "قطر میلگرد 13 میلی‌متر"},
      {"invalid UTF-8", DefaultsWith("\"H\": \"3\"", "\"H\": \"3\xff\""), "UTF-8"},
      {"over 1 MB", Defaults() + QByteArray(1024 * 1024, ' '), "۱ مگابایت"},
  };
}

}  // namespace design_file_samples
