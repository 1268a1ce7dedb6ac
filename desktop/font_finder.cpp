#include "desktop/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <memory>

std::string FindFontFile(const std::string& family, std::string* error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    *error = "fontconfig could not load its configuration";
    return "";
  }
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> owned(config, &FcConfigDestroy);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  // The labels are in Russian and English: the font must cover Cyrillic.
  FcLangSet* languages = FcLangSetCreate();
  FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("ru"));
  FcPatternAddLangSet(pattern, FC_LANG, languages);
  FcLangSetDestroy(languages);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  std::string path;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  if (match) FcPatternDestroy(match);
  if (path.empty()) {
    *error = "fontconfig found no font for \"" + family + "\" (install fonts-dejavu-core)";
  }
  return path;
}

std::string FindLabelFont(std::string* error) {
  constexpr const char* kDebianFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (access(kDebianFile, R_OK) == 0) return kDebianFile;
  return FindFontFile("DejaVu Sans", error);
}
