/*
 * Builds the bytes of design files for each format version the tests need, and of files that must
 * be refused. The first version is written out by itself. The third is written out too, and the
 * fourth and the current, fifth version grow from it by text replacements, so a change to its
 * spacing, key order or commas reaches both. The helpers that swap one piece start from such a
 * whole file, and the table of broken files is made mostly with them. A replacement that finds
 * nothing changes nothing, so pieces must match the text byte for byte.
 */
#pragma once

#include <QByteArray>
#include <vector>

#include "program_version.h"

// Design files for the tests, as bytes.
namespace design_file_samples {

// The file of the first version of the format for the window's defaults:
// no project fields and no data of the check.
inline QByteArray FirstVersionDefaults() {
  // The program version is fixed text here, while the later versions take kProgramVersion. The
  // diameter is the last key and has no comma after it, so a test that adds a key behind it must
  // bring its own comma.
  return QByteArray(
      "{\n"
      "    \"format\": \"retaining-wall-design\",\n"
      "    \"version\": 1,\n"
      "    \"program_version\": \"1.1.0\",\n"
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
      "}\n");
}

// The file of the third version of the format for the window's defaults:
// no designed dimensions.
inline QByteArray ThirdVersionDefaults() {
  // The opening text is made a QByteArray so that + joins bytes; two plain literals cannot be
  // added. kProgramVersion goes in because the fifth version, built on this text, is compared byte
  // for byte with what DesignFileBytes writes.
  return QByteArray(
             "{\n"
             "    \"format\": \"retaining-wall-design\",\n"
             "    \"version\": 3,\n"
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
         "    \"bar_diameter_mm\": null,\n"
         "    \"project\": {\n"
         "        \"project\": \"\",\n"
         "        \"wall\": \"\",\n"
         "        \"designer\": \"\",\n"
         "        \"checker\": \"\",\n"
         "        \"revision\": \"\",\n"
         "        \"wall_length_m\": \"\",\n"
         "        \"note\": \"\"\n"
         "    },\n"
         "    \"check\": {\n"
         "        \"B_check_cm\": \"\",\n"
         "        \"t_check_cm\": \"\",\n"
         "        \"toe_check_cm\": \"\",\n"
         "        \"stem_top_cm\": \"\",\n"
         "        \"stem_base_cm\": \"\",\n"
         "        \"key_depth_cm\": \"\",\n"
         "        \"key_width_cm\": \"\",\n"
         "        \"beta\": \"\",\n"
         "        \"backfill_cohesion\": \"\",\n"
         "        \"passive\": \"\",\n"
         "        \"phi_foundation\": \"\",\n"
         "        \"gamma_foundation\": \"\",\n"
         "        \"FS_overturning_min\": \"\",\n"
         "        \"FS_sliding_min\": \"\",\n"
         "        \"kh\": \"\",\n"
         "        \"kv\": \"\",\n"
         "        \"hw\": \"\",\n"
         "        \"gamma_sat\": \"\",\n"
         "        \"FS_overturning_seismic_min\": \"\",\n"
         "        \"FS_sliding_seismic_min\": \"\",\n"
         "        \"qa_seismic_factor\": \"\",\n"
         "        \"cover_earth_mm\": \"\",\n"
         "        \"cover_formed_mm\": \"\",\n"
         "        \"stem_dowels\": \"\",\n"
         "        \"footing_size_effect\": \"\",\n"
         "        \"price_concrete\": \"\",\n"
         "        \"price_steel\": \"\"\n"
         "    }\n"
         "}\n";
}

// The file of the fourth version for the window's defaults: none of the
// site's data.
inline QByteArray FourthVersionDefaults() {
  // Works on its own copy of the third version's text; the replacements below touch only the
  // places where the two versions differ.
  QByteArray bytes = ThirdVersionDefaults();
  // The quote before version keeps the program_version key out of the match. No assert guards this
  // step: if the text above moved on from 3, the number would quietly stay as it was.
  bytes.replace("\"version\": 3,", "\"version\": 4,");
  // Four blanks and a brace, then the document's own brace, stand together only at the end, since
  // the inputs and project objects close with a comma. The check's brace gains a comma and the
  // empty designed object follows. Afterwards this ending is gone, so a case that needs it must
  // start from the third version.
  bytes.replace("    }\n}\n", "    },\n    \"designed\": {}\n}\n");
  return bytes;
}

// The window's default data with the point as decimal mark, no diameter
// chosen, no project field, every datum of the check at its default and no
// dimension designed: the file a fresh window saves in any locale.
inline QByteArray Defaults() {
  // The fifth version differs from the fourth in its number and in added data of the check: one
  // key, then nine, then fifteen, which brings the check from 27 keys to 52.
  QByteArray bytes = FourthVersionDefaults();
  // Needs the 4 put in by the step before: the number goes from 3 to 4 to 5 along the chain, and a
  // break in it leaves the older number standing.
  bytes.replace("\"version\": 4,", "\"version\": 5,");
  // The found line is written again with the new key behind it, because replace drops what it
  // matches. The place matters as well as the key: the result must equal the written file in order
  // too.
  bytes.replace("        \"key_width_cm\": \"\",\n",
                "        \"key_width_cm\": \"\",\n"
                "        \"stem_front_batter_cm\": \"\",\n");
  // Matching the whole line, from its blanks to its line feed, keeps the indentation of the new
  // lines even.
  bytes.replace("        \"gamma_foundation\": \"\",\n",
                "        \"gamma_foundation\": \"\",\n"
                "        \"c_foundation\": \"\",\n"
                "        \"earth_pressure\": \"\",\n"
                "        \"bearing\": \"\",\n"
                "        \"FS_bearing_min\": \"\",\n"
                "        \"FS_bearing_seismic_min\": \"\",\n"
                "        \"sliding_resistance\": \"\",\n"
                "        \"k1\": \"\",\n"
                "        \"k2\": \"\",\n"
                "        \"passive_front\": \"\",\n");
  // The steel price closes the check in the older versions and so has no comma. Here it gets one,
  // and line3_a_m becomes the last key without a comma; a key added after it must move the comma
  // on again, or the text is no longer JSON.
  bytes.replace("        \"price_steel\": \"\"\n",
                "        \"price_steel\": \"\",\n"
                "        \"strip1_q\": \"\",\n"
                "        \"strip1_b_m\": \"\",\n"
                "        \"strip1_a_m\": \"\",\n"
                "        \"strip2_q\": \"\",\n"
                "        \"strip2_b_m\": \"\",\n"
                "        \"strip2_a_m\": \"\",\n"
                "        \"strip3_q\": \"\",\n"
                "        \"strip3_b_m\": \"\",\n"
                "        \"strip3_a_m\": \"\",\n"
                "        \"line1_Q\": \"\",\n"
                "        \"line1_a_m\": \"\",\n"
                "        \"line2_Q\": \"\",\n"
                "        \"line2_a_m\": \"\",\n"
                "        \"line3_Q\": \"\",\n"
                "        \"line3_a_m\": \"\"\n");
  return bytes;
}

// The third version's defaults with one piece replaced.
inline QByteArray ThirdVersionWith(const char* piece, const QByteArray& replacement) {
  // For pieces found only in the older layout, such as the check's closing brace directly before
  // the document's.
  QByteArray bytes = ThirdVersionDefaults();
  // Without this a misspelt piece would hand back the unchanged, valid file, and a test would fail
  // or pass for the wrong reason. Q_ASSERT does nothing in builds with QT_NO_DEBUG.
  Q_ASSERT(bytes.contains(piece));
  // Every occurrence is replaced, not just the first, so a piece should be long enough to stand
  // once.
  return bytes.replace(piece, replacement);
}

// The defaults with one piece replaced.
inline QByteArray DefaultsWith(const char* piece, const QByteArray& replacement) {
  // Pieces must be spelt as the fifth version has them: "version": 5 is found here, "version": 4
  // is not.
  QByteArray bytes = Defaults();
  // An empty replacement takes the piece out, which is how the cases of missing keys are made; a
  // piece that is not there would leave the key in place.
  Q_ASSERT(bytes.contains(piece));
  // A short piece will do where it is unique: null stands once in the defaults, as the diameter,
  // so replacing it with 13 changes nothing else.
  return bytes.replace(piece, replacement);
}

// The first version's defaults with one piece replaced.
inline QByteArray FirstVersionWith(const char* piece, const QByteArray& replacement) {
  // The base has neither project nor check, so a piece from those objects cannot be used here.
  QByteArray bytes = FirstVersionDefaults();
  // Stops a debug build when the piece is absent, as in the two helpers above.
  Q_ASSERT(bytes.contains(piece));
  // replace changes the local array and returns a reference to it; the return by value gives the
  // caller its own array.
  return bytes.replace(piece, replacement);
}

// A file that must not open, and words its notice must hold.
struct BrokenFile {
  // Shown in the test's trace, so that a failure tells which case it was.
  const char* name;
  // A QByteArray rather than a C string, since a case may hold a NUL byte or be built at run time.
  QByteArray bytes;
  // Looked for anywhere in the notice, so a part of the sentence is enough.
  const char* named;  // UTF-8
};

// Most cases spoil one spot of a file that would otherwise open, so that the notice can be tied to
// that spot. Pieces that name version 5 follow the current version: when the format's number rises
// they must rise with it, and the newer version must again be one above.
inline std::vector<BrokenFile> BrokenFiles() {
  using design_file_samples::DefaultsWith;
  // Some cases depend on exact bytes. The first 40 bytes of the defaults end just after the comma
  // of the format line, so the object never closes. The text with a NUL is given its length, 9,
  // since reading it as a C string would stop at the NUL. Turning each "", into 1, makes numbers
  // of empty project and check texts too, yet the notice must name program_version. In the last
  // case the blanks after the closing brace are valid JSON, which leaves only the size to refuse.
  return {
      {"empty", "", "JSON درست نیست"},
      {"not JSON", Defaults().left(40), "JSON درست نیست"},
      {"a JSON array", "[1, 2]", "شیء JSON نیست"},
      {"another format", DefaultsWith("retaining-wall-design", "spreadsheet"),
       "قالب آن «spreadsheet»"},
      {"a newer version", DefaultsWith("\"version\": 5", "\"version\": 6"),
       "نسخه تازه‌تری"},
      {"version zero", DefaultsWith("\"version\": 5", "\"version\": 0"), "شناخته نیست"},
      {"version as text", DefaultsWith("\"version\": 5", "\"version\": \"5\""),
       "«version» باید عدد درست"},
      {"no format", DefaultsWith("\"format\": \"retaining-wall-design\",", ""),
       "«format» در آن نیست"},
      {"an input missing", DefaultsWith("\"phi\": \"35\",", ""), "«phi» در آن نیست"},
      {"no diameter", DefaultsWith("\n    \"bar_diameter_mm\": null,", ""),
       "«bar_diameter_mm» در آن نیست"},
      {"a key too many", DefaultsWith("\"version\": 5,", "\"version\": 5, \"note\": \"x\","),
       "ناشناخته «note»"},
      {"an input too many", DefaultsWith("\"H\": \"3\",", "\"H\": \"3\", \"Text1\": \"3\","),
       "ناشناخته «Text1»"},
      {"an input twice", DefaultsWith("\"H\": \"3\",", "\"H\": \"3\", \"H\": \"4\","),
       "«H» در آن دو بار آمده است"},
      // One key in two spellings: "\u0048" is "H", "\u0066\u0063" is "fc".
      {"an input twice, once with an escape",
       DefaultsWith("\"H\": \"3\",", "\"H\": \"3\", \"\\u0048\": \"4\","),
       "«H» در آن دو بار آمده است"},
      {"an input twice, escaped first",
       DefaultsWith("\"fc\": \"210\",", "\"\\u0066\\u0063\": \"300\", \"fc\": \"210\","),
       "«fc» در آن دو بار آمده است"},
      // JSON takes control characters in a text only escaped ("\t").
      {"a raw tab in a text", DefaultsWith("\"H\": \"3\"", "\"H\": \"3\t\""), "نویسه کنترلی"},
      {"a raw NUL in a text", DefaultsWith("\"H\": \"3\"", QByteArray("\"H\": \"3\0\"", 9)),
       "نویسه کنترلی"},
      {"a raw line feed in a key", DefaultsWith("\"H\": \"3\"", "\"H\n\": \"3\""), "نویسه کنترلی"},
      {"an input longer than its box holds",
       DefaultsWith("\"H\": \"3\"", "\"H\": \"" + QByteArray(32768, '3') + "\""),
       "«H» بلندتر از آن است"},
      {"an input as a number", DefaultsWith("\"H\": \"3\"", "\"H\": 3"), "«H» باید متن"},
      {"inputs as an array",
       DefaultsWith("\"inputs\": {", "\"inputs\": [{").replace("},\n    \"bar", "}],\n    \"bar"),
       "«inputs» باید یک شیء JSON"},
      {"program version as a number", DefaultsWith(kProgramVersion, "").replace("\"\",", "1,"),
       "«program_version» باید متن"},
      {"diameter as text", DefaultsWith("null", "\"20\""), "«bar_diameter_mm» باید عدد درست"},
      {"diameter not a whole number", DefaultsWith("null", "20.5"),
       "«bar_diameter_mm» باید عدد درست"},
      {"diameter not in the list", DefaultsWith("null", "13"),
       "قطر میلگرد 13 میلی‌متر"},
      {"invalid UTF-8", DefaultsWith("\"H\": \"3\"", "\"H\": \"3\xff\""), "UTF-8"},
      // The second version's project fields and check.
      {"no project fields", DefaultsWith("\"project\": {", "\"projects\": {"),
       "«project» در آن نیست"},
      {"no check", DefaultsWith("\"check\": {", "\"checks\": {"), "«check» در آن نیست"},
      {"a first version's keys under the second version",
       FirstVersionDefaults().replace("\"version\": 1", "\"version\": 2"), "«project» در آن نیست"},
      {"a third version's keys under the fourth version",
       ThirdVersionDefaults().replace("\"version\": 3", "\"version\": 4"), "«designed» در آن نیست"},
      {"designed dimensions in a third version's file",
       ThirdVersionWith("    }\n}\n", "    },\n    \"designed\": {}\n}\n"), "ناشناخته «designed»"},
      {"a designed datum that is no dimension",
       DefaultsWith("\"designed\": {}", "\"designed\": {\"beta\": \"\"}"), "ناشناخته «beta»"},
      {"a designed dimension's governing check as a number",
       DefaultsWith("\"designed\": {}", "\"designed\": {\"B_check_cm\": 1}"),
       "«B_check_cm» باید متن"},
      {"the designed dimensions as an array",
       DefaultsWith("\"designed\": {}", "\"designed\": [\"B_check_cm\"]"),
       "«designed» باید یک شیء JSON"},
      {"a site's datum missing from a fifth version's file", DefaultsWith("\"k1\": \"\",", ""),
       "«k1» در آن نیست"},
      {"a project field missing", DefaultsWith("\"wall\": \"\",", ""), "«wall» در آن نیست"},
      {"a datum of the check missing", DefaultsWith("\"beta\": \"\",", ""), "«beta» در آن نیست"},
      {"a datum of the check too many",
       DefaultsWith("\"beta\": \"\",", "\"beta\": \"\", \"alpha\": \"\","), "ناشناخته «alpha»"},
      {"a project field too many",
       DefaultsWith("\"wall\": \"\",", "\"wall\": \"\", \"phone\": \"\","), "ناشناخته «phone»"},
      {"a datum of the check twice",
       DefaultsWith("\"beta\": \"\",", "\"beta\": \"\", \"beta\": \"5\","),
       "«beta» در آن دو بار آمده است"},
      {"a project field as a number", DefaultsWith("\"revision\": \"\"", "\"revision\": 2"),
       "«revision» باید متن"},
      {"a datum of the check as null", DefaultsWith("\"passive\": \"\"", "\"passive\": null"),
       "«passive» باید متن"},
      {"the check as an array",
       DefaultsWith("\"check\": {", "\"check\": [{")
           .replace("    },\n    \"designed\"", "    }],\n    \"designed\""),
       "«check» باید یک شیء JSON"},
      {"a project field longer than a box holds",
       DefaultsWith("\"note\": \"\"", "\"note\": \"" + QByteArray(32768, 'x') + "\""),
       "«note» بلندتر از آن است"},
      {"a datum of the check not UTF-8", DefaultsWith("\"beta\": \"\"", "\"beta\": \"5\xc0\""),
       "UTF-8"},
      {"an option of the check that is none of its words",
       DefaultsWith("\"passive\": \"\"", "\"passive\": \"Counted\""),
       "«passive» باید neglected یا counted یا متن خالی باشد، نه «Counted»"},
      {"a cohesion option of another datum",
       DefaultsWith("\"backfill_cohesion\": \"\"", "\"backfill_cohesion\": \"counted\""),
       "«backfill_cohesion» باید neglected یا tension_crack"},
      // The first version had neither.
      {"a first version with project fields",
       FirstVersionWith("\"bar_diameter_mm\": null", "\"bar_diameter_mm\": null, \"project\": {}"),
       "ناشناخته «project»"},
      {"a first version with a check",
       FirstVersionWith("\"bar_diameter_mm\": null", "\"bar_diameter_mm\": null, \"check\": {}"),
       "ناشناخته «check»"},
      {"over 1 MB", Defaults() + QByteArray(1024 * 1024, ' '), "1 مگابایت"},
  };
}

}  // namespace design_file_samples
