// Design files without a window: the bytes written, every check of reading,
// the decimal mark, and writing that never loses an earlier file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "design_file/decimal_mark.h"
#include "design_file/design_file_format.h"
#include "design_file/design_file_io.h"
#include "practice_check/check_data.h"
#include "tests/design_file_samples.h"

namespace {

using design_file_samples::Defaults;

SavedDesign DefaultDesign() {
  return {{"3", "1.7", "210", "4000", "2.4", "0", "1.2", "35", "0.6", "1", "0.2", "5"},
          std::nullopt,
          {},
          {}};
}

bool Holds(const QString& text, const char* utf8) { return text.contains(QString::fromUtf8(utf8)); }

TEST(DesignFileFormat, WritesTheDocumentedBytes) {
  EXPECT_EQ(DesignFileBytes(DefaultDesign()), Defaults());
}

TEST(DesignFileFormat, ReadsBackWhatItWrote) {
  // Texts as a user may leave them: not numbers, blanks, quotes, Persian.
  SavedDesign design = DefaultDesign();
  design.inputs[0] = " 3.5 ";
  design.inputs[1] = "";
  design.inputs[2] = "say \"210\" \\ or ٢١٠";
  design.inputs[5] = "\t0\n";
  design.inputs[11] = "۵٫۲";
  design.barDiameterMm = 20;
  design.project = {"Ring road, «north» \"B\"", "ST 12+450", "", "م. رضايي", "2", "line\nbreak"};
  design.check[CheckDatumIndex("B_check_cm")] = "260";
  design.check[CheckDatumIndex("beta")] = "12.5";
  design.check[CheckDatumIndex("passive")] = "counted";
  design.check[CheckDatumIndex("backfill_cohesion")] = "tension_crack";
  design.check[CheckDatumIndex("kh")] = "0,2";
  const DesignFileReading reading = ReadDesignFile(DesignFileBytes(design));
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->inputs, design.inputs);
  EXPECT_EQ(reading.design->barDiameterMm, 20);
  EXPECT_EQ(reading.design->project, design.project);
  EXPECT_EQ(reading.design->check, design.check);
  EXPECT_EQ(reading.design->designed, design.designed);
}

TEST(DesignFileFormat, KeepsWhichDimensionsWereDesignedAndWhatGovernsThem) {
  SavedDesign design = DefaultDesign();
  design.check[CheckDatumIndex("B_check_cm")] = "215";
  design.check[CheckDatumIndex("stem_base_cm")] = "35";
  design.check[CheckDatumIndex("key_depth_cm")] = "40";
  design.check[CheckDatumIndex("t_check_cm")] = "50";  // typed: not designed
  design.designed[0] = true;                           // B
  design.governing[0] = "sliding";
  design.designed[4] = true;  // stem base
  design.governing[4] = "cost";
  design.designed[5] = true;  // key depth: the design names nothing governing it
  const QByteArray bytes = DesignFileBytes(design);
  EXPECT_TRUE(
      bytes.contains("    \"designed\": {\n"
                     "        \"B_check_cm\": \"sliding\",\n"
                     "        \"stem_base_cm\": \"cost\",\n"
                     "        \"key_depth_cm\": \"\"\n"
                     "    }\n}\n"))
      << bytes.toStdString();
  const DesignFileReading reading = ReadDesignFile(bytes);
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->check, design.check);
  EXPECT_EQ(reading.design->designed, design.designed);
  EXPECT_EQ(reading.design->governing, design.governing);
}

TEST(DesignFileFormat, AThirdVersionFileOpensAsBeforeWithNoDimensionDesigned) {
  const DesignFileReading reading = ReadDesignFile(
      design_file_samples::ThirdVersionWith("\"B_check_cm\": \"\"", "\"B_check_cm\": \"260\""));
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  SavedDesign expected = DefaultDesign();
  expected.check[CheckDatumIndex("B_check_cm")] = "260";
  EXPECT_EQ(reading.design->inputs, expected.inputs);
  EXPECT_EQ(reading.design->check, expected.check);
  EXPECT_EQ(reading.design->designed, expected.designed);
  // Saved again it is a file of the current version, the typed width kept
  // as typed and nothing designed.
  EXPECT_EQ(DesignFileBytes(*reading.design),
            design_file_samples::DefaultsWith("\"B_check_cm\": \"\"", "\"B_check_cm\": \"260\""));
}

TEST(DesignFileFormat, AFirstVersionFileOpensWithNoProjectAndTheCheckAtItsDefaults) {
  const DesignFileReading reading =
      ReadDesignFile(design_file_samples::FirstVersionWith("\"H\": \"3\"", "\"H\": \"4.2\""));
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  SavedDesign expected = DefaultDesign();
  expected.inputs[0] = "4.2";
  EXPECT_EQ(reading.design->inputs, expected.inputs);
  EXPECT_EQ(reading.design->project, expected.project);
  EXPECT_EQ(reading.design->check, expected.check);
  for (const QString& text : reading.design->project) EXPECT_TRUE(text.isEmpty());
  for (const QString& text : reading.design->check) EXPECT_TRUE(text.isEmpty());
  // Saved again it is a file of the current version.
  EXPECT_EQ(DesignFileBytes(*reading.design),
            design_file_samples::DefaultsWith("\"H\": \"3\"", "\"H\": \"4.2\""));
}

TEST(DesignFileFormat, ASecondVersionFileOpensWithTheCoversDowelsAndWallLengthAtTheirDefaults) {
  // Version 2 had neither the covers, the stem's dowels, the wall's length,
  // the footing's size effect nor the prices.
  QByteArray second = design_file_samples::ThirdVersionWith("\"version\": 3", "\"version\": 2");
  for (const char* added :
       {"        \"wall_length_m\": \"\",\n", ",\n        \"cover_earth_mm\": \"\"",
        ",\n        \"cover_formed_mm\": \"\"", ",\n        \"stem_dowels\": \"\"",
        ",\n        \"footing_size_effect\": \"\"", ",\n        \"price_concrete\": \"\"",
        ",\n        \"price_steel\": \"\""}) {
    ASSERT_TRUE(second.contains(added)) << added;
    second.replace(added, "");
  }
  second.replace("\"beta\": \"\"", "\"beta\": \"10\"");
  const DesignFileReading reading = ReadDesignFile(second);
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->check[CheckDatumIndex("beta")], QString("10"));
  EXPECT_EQ(DesignFileBytes(*reading.design),
            design_file_samples::DefaultsWith("\"beta\": \"\"", "\"beta\": \"10\""));
  // In a file of version 3 or later they must stand.
  const DesignFileReading third =
      ReadDesignFile(design_file_samples::DefaultsWith("\"cover_earth_mm\": \"\",", ""));
  EXPECT_FALSE(third.design);
  EXPECT_TRUE(Holds(third.problem, "«cover_earth_mm» در آن نیست")) << third.problem.toStdString();
}

TEST(DesignFileFormat, ReadsTheDefaultsFileWithAByteOrderMark) {
  const DesignFileReading reading = ReadDesignFile("\xEF\xBB\xBF" + Defaults());
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->inputs, DefaultDesign().inputs);
  EXPECT_FALSE(reading.design->barDiameterMm);
}

TEST(DesignFileFormat, AKeySpeltWithEscapesIsTheKey) {
  // "\u0048" is "H"; "\t" a tab in a text, as JSON allows it.
  const DesignFileReading reading =
      ReadDesignFile(design_file_samples::DefaultsWith("\"H\": \"3\"", "\"\\u0048\": \"3\\t\""));
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->inputs[0], QString("3\t"));
}

// A file of the fourth version has none of the site's data: it opens with
// each at its default, the rest as written.
TEST(DesignFileFormat, AFourthVersionFileOpensWithTheSitesDataAtTheirDefaults) {
  QByteArray bytes = design_file_samples::FourthVersionDefaults();
  bytes.replace("\"beta\": \"\"", "\"beta\": \"10\"");
  const DesignFileReading reading = ReadDesignFile(bytes);
  ASSERT_TRUE(reading.design) << reading.problem.toStdString();
  EXPECT_EQ(reading.design->check[CheckDatumIndex("beta")], QString("10"));
  for (const char* key : {"stem_front_batter_cm", "c_foundation", "bearing", "k1", "line3_a_m"}) {
    EXPECT_EQ(reading.design->check[CheckDatumIndex(key)], QString()) << key;
  }
}

TEST(DesignFileFormat, NamesWhatIsWrongWithABrokenFile) {
  for (const auto& broken : design_file_samples::BrokenFiles()) {
    SCOPED_TRACE(broken.name);
    const DesignFileReading reading = ReadDesignFile(broken.bytes);
    EXPECT_FALSE(reading.design);
    EXPECT_TRUE(Holds(reading.problem, broken.named)) << reading.problem.toStdString();
  }
}

struct MarkCase {
  const char* name;
  const char* separator;  // the user's
  const char* box;        // as typed
  const char* file;       // as the file keeps it
};

TEST(DecimalMark, OnlyANumbersOwnMarkBecomesThePointAndBack) {
  const MarkCase cases[] = {
      {"comma", ",", "1,7", "1.7"},
      {"comma with blanks and an exponent", ",", " 2,5e3 ", " 2.5e3 "},
      {"comma, too large to hold but a number", ",", "1,5e999", "1.5e999"},
      {"comma, a whole number", ",", "210", "210"},
      {"point", ".", "1.7", "1.7"},
      {"momayyez", "٫", "2٫4", "2.4"},
      {"comma, a slash for the mark", ",", "2/4", "2/4"},
      {"point, the momayyez", ".", "2٫4", "2٫4"},
      {"comma, a right-to-left mark before the number", ",", "\u200F1,7", "\u200F1.7"},
      {"comma, no number", ",", "a,b", "a.b"},
      {"comma, two commas", ",", "1,2,3", "1.2.3"},
      {"comma, a point where the comma belongs", ",", "4.000", "4,000"},
      {"point, a comma where the point belongs", ".", "4,000", "4,000"},
      {"momayyez, a comma", "٫", "4,000", "4,000"},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NumberFormat user{c.separator};
    EXPECT_EQ(ToFileDecimalMark(QString::fromUtf8(c.box), user).toStdString(), c.file);
    EXPECT_EQ(FromFileDecimalMark(QString::fromUtf8(c.file), user).toStdString(), c.box);
  }
}

TEST(DecimalMark, TheCheckKeepsANumbersMarkAsTheInputsDoAndAnOptionsWordAsWritten) {
  struct Case {
    const char* name;
    const char* key;
    const char* separator;
    const char* box;
    const char* file;
  };
  const Case cases[] = {
      {"a slope with a comma", "beta", ",", "12,5", "12.5"},
      {"a width refused where typed", "B_check_cm", ",", "2.600", "2,600"},
      {"a height with the momayyez", "hw", "٫", "1٫5", "1.5"},
      {"an empty text, the default", "kh", ",", "", ""},
      {"an option", "passive", ",", "counted", "counted"},
      // A word that is no option is refused by the check, as typed.
      {"an unknown word with a point", "backfill_cohesion", ",", "tension.crack", "tension.crack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t datum = CheckDatumIndex(c.key);
    ASSERT_LT(datum, kCheckData.size());
    const NumberFormat user{c.separator};
    EXPECT_EQ(CheckTextToFile(datum, QString::fromUtf8(c.box), user).toStdString(), c.file);
    EXPECT_EQ(CheckTextFromFile(datum, QString::fromUtf8(c.file), user).toStdString(), c.box);
  }
}

// A file saved in one locale and opened in another: a text that was a
// number is the same number there, and one that was refused is refused
// there too. Opened where it was saved it is the text as typed, but that a
// number's point becomes the user's own mark where that is the momayyez
// (which takes the point too).
TEST(DecimalMark, WhatWasNoNumberWhereTypedIsNoneWhereverItOpens) {
  const char* separators[] = {".", ",", "٫"};
  const char* texts[] = {"4.000",   "4,000",   "1.7",   "1,7",   "2٫4", "2/4",
                         " 2,5e3 ", "1,5e999", "1.2.3", "1,2,3", "a,b", "abc",
                         ".",       ",",       "-.5",   "4.5,6", ""};
  for (const char* saved : separators) {
    for (const char* typed : texts) {
      const NumberFormat where{saved};
      const QString file = ToFileDecimalMark(QString::fromUtf8(typed), where);
      const Parsed<double> before = ParseDouble(typed, where);
      QString asTyped = QString::fromUtf8(typed);
      if (before.status == ParseStatus::Ok && where.decimalSeparator == "٫")
        asTyped.replace('.', QString::fromUtf8("٫"));
      EXPECT_EQ(FromFileDecimalMark(file, where), asTyped) << typed << " with " << saved;
      for (const char* opened : separators) {
        SCOPED_TRACE(std::string(typed) + " saved with " + saved + ", opened with " + opened);
        const NumberFormat there{opened};
        const Parsed<double> after =
            ParseDouble(FromFileDecimalMark(file, there).toStdString(), there);
        const auto isNumber = [](const Parsed<double>& p) {
          return p.status == ParseStatus::Ok || p.status == ParseStatus::OutOfRange;
        };
        EXPECT_EQ(isNumber(after), isNumber(before));
        if (before.status == ParseStatus::Ok) {
          EXPECT_EQ(after.value, before.value);
        }
      }
    }
  }
}

class DesignFileAt : public testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
};

TEST_F(DesignFileAt, AFileThatCannotBeReadIsNamedWithTheReason) {
  struct Case {
    const char* name;
    QString path;
    const char* named;
  };
  Write(Path("wall.rwall"), Defaults());
  const Case cases[] = {
      {"no such file", Path("none.rwall"), "«\u2068none.rwall\u2069» باز نشد: چنین فایلی نیست"},
      {"a folder", folder_.path(), "یک پوشه است"},
      // A device is no design file, and is not read: it may never end.
      {"a device", "/dev/zero", "یک فایل معمولی نیست"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignFileReading reading = ReadDesignFileAt(c.path);
    EXPECT_FALSE(reading.design);
    EXPECT_TRUE(Holds(reading.problem, c.named)) << reading.problem.toStdString();
  }
  EXPECT_TRUE(ReadDesignFileAt(Path("wall.rwall")).design);
}

TEST_F(DesignFileAt, SavingReplacesTheFileWhole) {
  Write(Path("wall.rwall"),
        "an earlier file that was longer than the new one will be" + QByteArray(2000, 'x'));
  EXPECT_EQ(WriteDesignFileAt(Path("wall.rwall"), Defaults()), "");
  EXPECT_EQ(Read(Path("wall.rwall")), Defaults());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"wall.rwall"});
}

TEST_F(DesignFileAt, SavingWhereNoFolderCanBeNamesTheReason) {
  // A regular file where the folder should be: no one may write there, not
  // even root, for whom a folder's permissions do not bind.
  Write(Path("plan"), "a file");
  const QString notice = WriteDesignFileAt(Path("plan/wall.rwall"), Defaults());
  EXPECT_TRUE(Holds(notice, "«\u2068wall.rwall\u2069» ذخیره نشد")) << notice.toStdString();
  EXPECT_TRUE(Holds(notice, "plan\u2069» یک فایل است، نه پوشه")) << notice.toStdString();
  EXPECT_TRUE(Holds(WriteDesignFileAt(Path("missing/wall.rwall"), Defaults()),
                    "missing\u2069» وجود ندارد"));
}

TEST_F(DesignFileAt, ASaveThatFailsWhileWritingLeavesTheEarlierFileAsItWas) {
  // The write fails part of the way as on a full disk, here by a limit on
  // the size of files this process may write (which binds root too).
  const QByteArray earlier = Defaults();
  Write(Path("wall.rwall"), earlier);
  SavedDesign changed = DefaultDesign();
  changed.inputs[0] = QString(4000, '9');
  const QByteArray bytes = DesignFileBytes(changed);

  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString notice = WriteDesignFileAt(Path("wall.rwall"), bytes);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(Holds(notice, "ذخیره نشد")) << notice.toStdString();
  EXPECT_TRUE(
      Holds(notice, "فایل پیشین همان‌گونه که بود مانده است"))
      << notice.toStdString();
  EXPECT_EQ(Read(Path("wall.rwall")), earlier);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"wall.rwall"});
}

}  // namespace
