#include "ui/desktop/program_faces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The files of the faces that ui_fonts.cpp asks for, as the Debian packages
// that scripts/setup.sh installs lay them out (fonts-noto-ui-core,
// fonts-noto-core). They share one directory, whose cache fontconfig keeps
// in the system's cache directories.
constexpr const char* kFaceDirectory = "/usr/share/fonts/truetype/noto";
constexpr const char* kFaceFiles[] = {
    "NotoSansArabicUI-Regular.ttf",
    "NotoSansArabicUI-Bold.ttf",
    "NotoSans-Regular.ttf",
    "NotoSans-Bold.ttf",
};

// The system's own rendering defaults and options (antialiasing, hinting,
// sub-pixel order, LCD filter): by fontconfig's numbering these are the
// files 10 to 29 of its conf.d, which only root can change. Family
// substitution and aliases (30 onwards) name faces this configuration does
// not hold, and would cost every match their rules.
std::vector<std::string> RenderingRules() {
  std::vector<std::string> rules;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/etc/fonts/conf.d", error)) {
    const std::string name = entry.path().filename().string();
    const bool rendering = name.size() > 5 && (name[0] == '1' || name[0] == '2') &&
                           name[1] >= '0' && name[1] <= '9' &&
                           name.compare(name.size() - 5, 5, ".conf") == 0;
    if (rendering) rules.push_back(entry.path().string());
  }
  std::sort(rules.begin(), rules.end());
  return rules;
}

std::string ConfigurationText() {
  std::string text = "<fontconfig><dir>";
  text += kFaceDirectory;
  // The same cache directories as the system's fonts.conf, so the directory
  // is read from its cache and not scanned.
  text +=
      "</dir><cachedir>/var/cache/fontconfig</cachedir>"
      "<cachedir prefix=\"xdg\">fontconfig</cachedir><selectfont><acceptfont>";
  for (const char* file : kFaceFiles) {
    text += "<glob>";
    text += kFaceDirectory;
    text += '/';
    text += file;
    text += "</glob>";
  }
  text += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>";
  for (const std::string& rule : RenderingRules()) {
    text += "<include ignore_missing=\"yes\">" + rule + "</include>";
  }
  text += "</fontconfig>";
  return text;
}

bool FacesInstalled() {
  std::error_code error;
  return std::all_of(std::begin(kFaceFiles), std::end(kFaceFiles), [&error](const char* file) {
    return std::filesystem::is_regular_file(std::filesystem::path(kFaceDirectory) / file, error);
  });
}

}  // namespace

_FcConfig* CreateProgramFaceConfig() {
  if (!FacesInstalled()) return nullptr;
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  const std::string text = ConfigurationText();
  const bool built = FcConfigParseAndLoadFromMemory(
                         config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) &&
                     FcConfigBuildFonts(config);
  const FcFontSet* faces = built ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  if (!faces || faces->nfont != static_cast<int>(std::size(kFaceFiles))) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

bool UseProgramFaces() {
  if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")) return false;
  FcConfig* config = CreateProgramFaceConfig();
  if (!config) return false;
  const bool used = FcConfigSetCurrent(config);
  // fontconfig holds its own reference to its current configuration.
  FcConfigDestroy(config);
  return used;
}

std::future<bool> UseProgramFacesMeanwhile() {
  return std::async(std::launch::async, UseProgramFaces);
}
