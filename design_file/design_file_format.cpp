#include "design_file/design_file_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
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
constexpr const char* kTopKeys[] = {kFormatKey, kVersionKey, kProgramVersionKey, kInputsKey,
                                    kDiameterKey};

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

// The first key that stands twice in one of the objects of a JSON text, or
// "". The parser keeps the last of two values silently; a file edited by
// hand may hold both. Keys are counted as written, escapes and all.
QString RepeatedKey(QByteArrayView json) {
  std::vector<std::vector<QByteArrayView>> open;  // the keys of each object being read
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
          const QByteArrayView key = json.sliced(start, i - start);
          auto& keys = open.back();
          if (std::find(keys.begin(), keys.end(), key) != keys.end()) return QString::fromUtf8(key);
          keys.push_back(key);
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

}  // namespace

QByteArray DesignFileBytes(const SavedDesign& design) {
  QByteArray out = "{\n";
  out += "    \"" + QByteArray(kFormatKey) + "\": " + JsonString(kDesignFileFormat) + ",\n";
  out +=
      "    \"" + QByteArray(kVersionKey) + "\": " + QByteArray::number(kDesignFileVersion) + ",\n";
  out += "    \"" + QByteArray(kProgramVersionKey) + "\": " + JsonString(kProgramVersion) + ",\n";
  out += "    \"" + QByteArray(kInputsKey) + "\": {\n";
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    out += "        \"" + QByteArray(kFileInputs[i].key) + "\": " + JsonString(design.inputs[i]);
    out += i + 1 < kFileInputs.size() ? ",\n" : "\n";
  }
  out += "    },\n";
  out += "    \"" + QByteArray(kDiameterKey) + "\": ";
  out += design.barDiameterMm ? QByteArray::number(*design.barDiameterMm) : QByteArray("null");
  out += "\n}\n";
  return out;
}

DesignFileReading ReadDesignFile(const QByteArray& bytes) {
  if (bytes.size() > kLargestDesignFile)
    return Problem("بزرگ‌تر از ۱ مگابایت است و فایل طرح نیست");
  QByteArrayView text = bytes;
  // A byte-order mark, as some editors write one, is not part of the JSON.
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  if (!IsUtf8(std::string_view(text.data(), static_cast<std::size_t>(text.size()))))
    return Problem("متن آن UTF-8 درست نیست");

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

  for (const char* key : kTopKeys) {
    if (!top.contains(key)) return MissingKey(key);
  }
  if (const QString extra = UnknownKey(top, kTopKeys); !extra.isEmpty())
    return Problem("کلید ناشناخته " + Quoted(extra) + " دارد");
  if (!top[kProgramVersionKey].isString()) return WrongType(kProgramVersionKey, "متن");
  if (!top[kInputsKey].isObject()) return WrongType(kInputsKey, "یک شیء JSON");

  const QJsonObject inputs = top[kInputsKey].toObject();
  SavedDesign design;
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    const char* key = kFileInputs[i].key;
    if (!inputs.contains(key)) return MissingKey(key);
    if (!inputs[key].isString()) return WrongType(key, "متن");
    design.inputs[i] = inputs[key].toString();
    if (design.inputs[i].size() > kLongestInputText)
      return Problem("متن " + Quoted(key) +
                     " بلندتر از آن است که در خانه‌اش جا شود");
  }
  std::array<const char*, kFileInputs.size()> inputKeys{};
  std::transform(kFileInputs.begin(), kFileInputs.end(), inputKeys.begin(),
                 [](const FileInput& input) { return input.key; });
  if (const QString extra = UnknownKey(inputs, inputKeys); !extra.isEmpty())
    return Problem("کلید ناشناخته " + Quoted(extra) + " دارد");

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
