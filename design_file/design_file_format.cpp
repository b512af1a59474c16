#include "design_file/design_file_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bars/bar_diameters.h"
#include "design/utf8_text.h"
#include "program_version.h"

namespace {

constexpr const char* kFormatKey = "format";
constexpr const char* kVersionKey = "version";
constexpr const char* kProgramVersionKey = "program_version";
constexpr const char* kInputsKey = "inputs";
constexpr const char* kDiameterKey = "bar_diameter_mm";
constexpr const char* kProjectKey = "project";
constexpr const char* kCheckKey = "check";
constexpr const char* kDesignedKey = "designed";
// The first version had neither the project fields nor the check's data;
// those before the fourth had not the designed dimensions.
constexpr const char* kFirstVersionKeys[] = {kFormatKey, kVersionKey, kProgramVersionKey,
                                             kInputsKey, kDiameterKey};
constexpr const char* kBeforeDesignKeys[] = {
    kFormatKey, kVersionKey, kProgramVersionKey, kInputsKey, kDiameterKey, kProjectKey, kCheckKey};
constexpr const char* kTopKeys[] = {kFormatKey,   kVersionKey, kProgramVersionKey, kInputsKey,
                                    kDiameterKey, kProjectKey, kCheckKey,          kDesignedKey};
// The version that first had the designed dimensions.
constexpr double kDesignedSinceVersion = 4;

template <std::size_t N, typename Row>
constexpr std::array<const char*, N> KeysOf(const std::array<Row, N>& rows) {
  std::array<const char*, N> keys{};
  for (std::size_t i = 0; i < N; ++i) keys[i] = rows[i].key;
  return keys;
}
constexpr auto kInputKeys = KeysOf(kFileInputs);
constexpr auto kProjectKeys = KeysOf(kProjectFields);
constexpr auto kCheckKeys = KeysOf(kCheckData);
// Keys a version after the second added: a file of an earlier version opens
// with them empty (the default). Version 3: the covers and the stem's
// dowels, the wall's length, the footing's size effect and the prices;
// version 5: the site's data (bearing capacity, sliding on the soil, the
// passive in front, pressure at rest, the front's batter, strip and line loads).
struct AddedKey {
  const char* key;
  double version;
};
constexpr AddedKey kAddedKeys[] = {
    {"cover_earth_mm", 3},
    {"cover_formed_mm", 3},
    {"stem_dowels", 3},
    {"wall_length_m", 3},
    {"footing_size_effect", 3},
    {"price_concrete", 3},
    {"price_steel", 3},
    // Version 5: the site's data.
    {"stem_front_batter_cm", 5},
    {"c_foundation", 5},
    {"earth_pressure", 5},
    {"bearing", 5},
    {"FS_bearing_min", 5},
    {"FS_bearing_seismic_min", 5},
    {"sliding_resistance", 5},
    {"k1", 5},
    {"k2", 5},
    {"passive_front", 5},
    {"strip1_q", 5},
    {"strip1_b_m", 5},
    {"strip1_a_m", 5},
    {"strip2_q", 5},
    {"strip2_b_m", 5},
    {"strip2_a_m", 5},
    {"strip3_q", 5},
    {"strip3_b_m", 5},
    {"strip3_a_m", 5},
    {"line1_Q", 5},
    {"line1_a_m", 5},
    {"line2_Q", 5},
    {"line2_a_m", 5},
    {"line3_Q", 5},
    {"line3_a_m", 5},
};

// The version that first had `key`: the second for those not listed.
double VersionThatAdded(const char* key) {
  for (const AddedKey& added : kAddedKeys) {
    if (std::string_view(added.key) == key) return added.version;
  }
  return 2;
}

// A string as JSON writes it, quotes and escapes included: Qt's own writer
// does the escaping.
QByteArray JsonString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

DesignFileReading Problem(const QString& problem) { return {std::nullopt, problem}; }

QString Quoted(const QString& key) { return "«" + key + "»"; }

DesignFileReading MissingKey(const QString& key) {
  return Problem("کلید " + Quoted(key) + " در آن نیست");
}

DesignFileReading WrongType(const QString& key, const char* expected) {
  return Problem("مقدار " + Quoted(key) + " باید " + QString::fromUtf8(expected) + " باشد");
}

// The first key of `object` that is not one of `known`, or "".
template <typename Keys>
QString UnknownKey(const QJsonObject& object, const Keys& known) {
  for (const QString& key : object.keys()) {
    if (std::none_of(std::begin(known), std::end(known),
                     [&](const auto& k) { return key == QLatin1String(k); }))
      return key;
  }
  return {};
}

bool IsWholeNumber(const QJsonValue& value) {
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  return std::isfinite(number) && std::floor(number) == number;
}

// A key as the parser reads it: escapes ("\u0048" for "H") decoded by Qt's
// own reader, so that two spellings of one key are one key.
QString DecodedKey(QByteArrayView written) {
  if (!written.contains('\\')) return QString::fromUtf8(written);
  const QByteArray array = "[\"" + written.toByteArray() + "\"]";
  return QJsonDocument::fromJson(array).array().at(0).toString();
}

// The first key that stands twice in one of the objects of a JSON text, or
// "". The parser keeps the last of two values silently; a file edited by
// hand may hold both, spelt alike or once with escapes.
QString RepeatedKey(QByteArrayView json) {
  std::vector<std::set<QString>> open;  // the keys of each object being read
  bool inString = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
        qsizetype next = i + 1;
        while (next < json.size() && QByteArrayView(" \t\r\n").contains(json[next])) ++next;
        if (next < json.size() && json[next] == ':' && !open.empty()) {
          QString key = DecodedKey(json.sliced(start, i - start));
          if (!open.back().insert(key).second) return key;
        }
      }
    } else if (c == '"') {
      inString = true;
      start = i + 1;
    } else if (c == '{') {
      open.emplace_back();
    } else if (c == '}' && !open.empty()) {
      open.pop_back();
    }
  }
  return {};
}

// Where a string of a JSON text holds a control character (U+0000 to
// U+001F, a raw NUL among them), which JSON allows only escaped; -1 for
// none. Such a text is not JSON, whatever a lenient parser makes of it.
qsizetype ControlCharacterInString(QByteArrayView json) {
  bool inString = false;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const auto c = static_cast<unsigned char>(json[i]);
    if (!inString) {
      inString = c == '"';
    } else if (c < 0x20) {
      return i;
    } else if (c == '\\') {
      ++i;
    } else if (c == '"') {
      inString = false;
    }
  }
  return -1;
}

// An object of texts under `key`, one line each, keys in `keys` order.
template <std::size_t N>
QByteArray TextsObject(const char* key, const std::array<const char*, N>& keys,
                       const std::array<QString, N>& texts) {
  QByteArray out = "    \"" + QByteArray(key) + "\": {\n";
  for (std::size_t i = 0; i < N; ++i) {
    out += "        \"" + QByteArray(keys[i]) + "\": " + JsonString(texts[i]);
    out += i + 1 < N ? ",\n" : "\n";
  }
  return out + "    }";
}

// Reads the object of texts under `key` of `top`: exactly `keys`, each a
// text no longer than a box holds (a file of an earlier version without
// those a later one added). "" when good, else the problem.
template <std::size_t N>
QString ReadTexts(const QJsonObject& top, const char* key, const std::array<const char*, N>& keys,
                  std::array<QString, N>& texts, double version) {
  if (!top[key].isObject()) return WrongType(key, "یک شیء JSON").problem;
  const QJsonObject object = top[key].toObject();
  for (std::size_t i = 0; i < N; ++i) {
    if (!object.contains(keys[i]) && version < VersionThatAdded(keys[i])) continue;
    if (!object.contains(keys[i])) return MissingKey(keys[i]).problem;
    if (!object[keys[i]].isString()) return WrongType(keys[i], "متن").problem;
    texts[i] = object[keys[i]].toString();
    if (texts[i].size() > kLongestInputText)
      return "متن " + Quoted(keys[i]) +
             " بلندتر از آن است که در خانه‌اش جا شود";
  }
  if (const QString extra = UnknownKey(object, keys); !extra.isEmpty())
    return "کلید ناشناخته " + Quoted(extra) + " دارد";
  return {};
}

std::size_t DimensionIndex(const QString& key) {
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (key == QLatin1String(kWallDimensionKeys[i].data(),
                             static_cast<qsizetype>(kWallDimensionKeys[i].size())))
      return i;
  }
  return kWallDimensionKeys.size();
}

// The designed dimensions: an object of dimension keys, each with what
// governs it. "" when good, else the problem.
QString ReadDesigned(const QJsonObject& top, SavedDesign& design) {
  if (!top[kDesignedKey].isObject()) return WrongType(kDesignedKey, "یک شیء JSON").problem;
  const QJsonObject object = top[kDesignedKey].toObject();
  for (const QString& key : object.keys()) {
    const std::size_t dimension = DimensionIndex(key);
    if (dimension == kWallDimensionKeys.size()) return "کلید ناشناخته " + Quoted(key) + " دارد";
    if (!object[key].isString()) return WrongType(key, "متن").problem;
    design.designed[dimension] = true;
    design.governing[dimension] = object[key].toString();
    if (design.governing[dimension].size() > kLongestInputText)
      return "متن " + Quoted(key) +
             " بلندتر از آن است که در خانه‌اش جا شود";
  }
  return {};
}

// The designed dimensions as the file keeps them, in kWallDimensionKeys order.
QByteArray DesignedObject(const SavedDesign& design) {
  QByteArray out = "    \"" + QByteArray(kDesignedKey) + "\": {";
  bool first = true;
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (!design.designed[i]) continue;
    out += first ? "\n" : ",\n";
    first = false;
    out += "        \"" +
           QByteArray(kWallDimensionKeys[i].data(),
                      static_cast<qsizetype>(kWallDimensionKeys[i].size())) +
           "\": " + JsonString(design.governing[i]);
  }
  return out + (first ? "}" : "\n    }");
}

// An option of the check that is neither empty (its default) nor one of
// its words: the details window offers only those, so the file was edited
// by hand. "" when good, else the problem.
QString UnknownOption(const std::array<QString, kCheckData.size()>& check) {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    const CheckDatum& datum = kCheckData[i];
    if (datum.kind != CheckDatumKind::Option || check[i].isEmpty()) continue;
    const std::string word = check[i].toStdString();
    if (std::find(datum.options.begin(), datum.options.end(), word) != datum.options.end())
      continue;
    return "مقدار " + Quoted(datum.key) + " باید " +
           QString::fromUtf8(datum.options[0].data(), datum.options[0].size()) + " یا " +
           QString::fromUtf8(datum.options[1].data(), datum.options[1].size()) +
           " یا متن خالی باشد، نه " + Quoted(check[i]);
  }
  return {};
}

}  // namespace

QByteArray DesignFileBytes(const SavedDesign& design) {
  QByteArray out = "{\n";
  out += "    \"" + QByteArray(kFormatKey) + "\": " + JsonString(kDesignFileFormat) + ",\n";
  out +=
      "    \"" + QByteArray(kVersionKey) + "\": " + QByteArray::number(kDesignFileVersion) + ",\n";
  out += "    \"" + QByteArray(kProgramVersionKey) + "\": " + JsonString(kProgramVersion) + ",\n";
  out += TextsObject(kInputsKey, kInputKeys, design.inputs) + ",\n";
  out += "    \"" + QByteArray(kDiameterKey) + "\": ";
  out += design.barDiameterMm ? QByteArray::number(*design.barDiameterMm) : QByteArray("null");
  out += ",\n";
  out += TextsObject(kProjectKey, kProjectKeys, design.project) + ",\n";
  out += TextsObject(kCheckKey, kCheckKeys, design.check) + ",\n";
  out += DesignedObject(design) + "\n";
  out += "}\n";
  return out;
}

DesignFileReading ReadDesignFile(const QByteArray& bytes) {
  if (bytes.size() > kLargestDesignFile)
    return Problem("بزرگ‌تر از 1 مگابایت است و فایل طرح نیست");
  QByteArrayView text = bytes;
  // A byte-order mark, as some editors write one, is not part of the JSON.
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  if (!IsUtf8(std::string_view(text.data(), static_cast<std::size_t>(text.size()))))
    return Problem("متن آن UTF-8 درست نیست");

  if (const qsizetype at = ControlCharacterInString(text); at >= 0)
    return Problem("متن آن JSON درست نیست (نویسه کنترلی درون متنی در بایت " + QString::number(at) +
                   ")");
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError)
    return Problem("متن آن JSON درست نیست (خطا در بایت " + QString::number(error.offset) + ")");
  if (!document.isObject()) return Problem("فایل طرح دیوار حایل نیست: متن آن یک شیء JSON نیست");
  if (const QString repeated = RepeatedKey(text); !repeated.isEmpty())
    return Problem("کلید " + Quoted(repeated) + " در آن دو بار آمده است");
  const QJsonObject top = document.object();

  // Format and version first: a file of another kind or of a newer program
  // is named as such, rather than by the first key it lacks.
  if (!top.contains(kFormatKey)) return MissingKey(kFormatKey);
  if (!top[kFormatKey].isString()) return WrongType(kFormatKey, "متن");
  if (top[kFormatKey].toString() != QLatin1String(kDesignFileFormat))
    return Problem("فایل طرح دیوار حایل نیست: قالب آن " + Quoted(top[kFormatKey].toString()) +
                   " است");
  if (!top.contains(kVersionKey)) return MissingKey(kVersionKey);
  if (!IsWholeNumber(top[kVersionKey])) return WrongType(kVersionKey, "عدد درست");
  const double version = top[kVersionKey].toDouble();
  if (version > kDesignFileVersion)
    return Problem(
        "با نسخه تازه‌تری از برنامه ساخته شده است (قالب نسخه " +
        QString::number(version) +
        ")؛ برای باز کردن آن برنامه را به‌روز کنید");
  if (version < 1) return Problem("نسخه قالب آن (" + QString::number(version) + ") شناخته نیست");

  const bool firstVersion = version == 1;
  const auto checkTopKeys = [&](const auto& keys) {
    for (const char* key : keys) {
      if (!top.contains(key)) return MissingKey(key).problem;
    }
    if (const QString extra = UnknownKey(top, keys); !extra.isEmpty())
      return "کلید ناشناخته " + Quoted(extra) + " دارد";
    return QString();
  };
  const bool designed = version >= kDesignedSinceVersion;
  if (const QString problem = firstVersion ? checkTopKeys(kFirstVersionKeys)
                              : designed   ? checkTopKeys(kTopKeys)
                                           : checkTopKeys(kBeforeDesignKeys);
      !problem.isEmpty())
    return Problem(problem);
  if (!top[kProgramVersionKey].isString()) return WrongType(kProgramVersionKey, "متن");

  SavedDesign design;
  if (const QString problem = ReadTexts(top, kInputsKey, kInputKeys, design.inputs, version);
      !problem.isEmpty())
    return Problem(problem);
  // A file of the first version opens with no project fields and every
  // datum of the check at its default.
  if (!firstVersion) {
    if (const QString problem = ReadTexts(top, kProjectKey, kProjectKeys, design.project, version);
        !problem.isEmpty())
      return Problem(problem);
    if (const QString problem = ReadTexts(top, kCheckKey, kCheckKeys, design.check, version);
        !problem.isEmpty())
      return Problem(problem);
    // A file of an earlier version opens with no dimension designed.
    if (designed) {
      if (const QString problem = ReadDesigned(top, design); !problem.isEmpty())
        return Problem(problem);
    }
    if (const QString problem = UnknownOption(design.check); !problem.isEmpty())
      return Problem(problem);
  }

  const QJsonValue diameter = top[kDiameterKey];
  if (!diameter.isNull()) {
    if (!IsWholeNumber(diameter)) return WrongType(kDiameterKey, "عدد درست یا null");
    const double mm = diameter.toDouble();
    if (DiameterIndex(mm) < 0)
      return Problem("قطر میلگرد " + QString::number(mm) +
                     " میلی‌متر در فهرست قطرها نیست");
    design.barDiameterMm = static_cast<int>(mm);
  }
  return {design, {}};
}
