/*
 * Finds a font file for the labels: one fixed path is tried first, and only if that file is
 * unreadable is fontconfig loaded with dlopen and asked for its closest match. The library's
 * functions are reached through a table of pointers, filled once and kept for the life of the
 * process. Every query builds its own configuration and pattern and frees them before returning.
 */
#include "desktop/font_finder.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <memory>
#include <type_traits>

namespace {

// fontconfig is asked only where the labels' font is not where fonts-dejavu-core puts it: it is
// loaded then, so that a start that finds the file maps none of it.
struct Fontconfig {
  // decltype takes only the type from the header, so nothing here refers to the library's symbols
  // at link time.
  decltype(&FcInitLoadConfigAndFonts) init_load_config_and_fonts;
  decltype(&FcConfigDestroy) config_destroy;
  decltype(&FcNameParse) name_parse;
  decltype(&FcLangSetCreate) lang_set_create;
  decltype(&FcLangSetAdd) lang_set_add;
  decltype(&FcLangSetDestroy) lang_set_destroy;
  decltype(&FcPatternAddLangSet) pattern_add_lang_set;
  decltype(&FcConfigSubstitute) config_substitute;
  decltype(&FcDefaultSubstitute) default_substitute;
  decltype(&FcFontMatch) font_match;
  decltype(&FcPatternGetString) pattern_get_string;
  decltype(&FcPatternDestroy) pattern_destroy;
};

// The library's functions, or null when it cannot be loaded (it stays loaded from then on).
const Fontconfig* LoadFontconfig() {
  // A static local is initialised once, even when threads race, and a failure is kept too: after a
  // null result, later calls return null without trying again.
  static const std::unique_ptr<Fontconfig> loaded = []() -> std::unique_ptr<Fontconfig> {
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    bool found = true;
    const auto find = [library, &found](auto* function, const char* name) {
      *function = reinterpret_cast<std::remove_pointer_t<decltype(function)>>(dlsym(library, name));
      // One missing symbol makes the whole table null, so callers need to check only the table and
      // not each pointer.
      found = found && *function != nullptr;
    };
    auto functions = std::make_unique<Fontconfig>();
    find(&functions->init_load_config_and_fonts, "FcInitLoadConfigAndFonts");
    find(&functions->config_destroy, "FcConfigDestroy");
    find(&functions->name_parse, "FcNameParse");
    find(&functions->lang_set_create, "FcLangSetCreate");
    find(&functions->lang_set_add, "FcLangSetAdd");
    find(&functions->lang_set_destroy, "FcLangSetDestroy");
    find(&functions->pattern_add_lang_set, "FcPatternAddLangSet");
    find(&functions->config_substitute, "FcConfigSubstitute");
    find(&functions->default_substitute, "FcDefaultSubstitute");
    find(&functions->font_match, "FcFontMatch");
    find(&functions->pattern_get_string, "FcPatternGetString");
    find(&functions->pattern_destroy, "FcPatternDestroy");
    if (!found) return nullptr;
    return functions;
  }();
  return loaded.get();
}

}  // namespace

std::string FindFontFile(const std::string& family, std::string* error) {
  const Fontconfig* fc = LoadFontconfig();
  if (!fc) {
    *error = "fontconfig cannot be loaded (install libfontconfig1, or fonts-dejavu-core)";
    return "";
  }
  FcConfig* config = fc->init_load_config_and_fonts();
  if (!config) {
    *error = "fontconfig could not load its configuration";
    return "";
  }
  // Frees the configuration on every return below; the patterns are freed by hand.
  const std::unique_ptr<FcConfig, decltype(fc->config_destroy)> owned(config, fc->config_destroy);
  FcPattern* pattern = fc->name_parse(reinterpret_cast<const FcChar8*>(family.c_str()));
  // The labels are in Russian and English: the font must cover Cyrillic.
  FcLangSet* languages = fc->lang_set_create();
  fc->lang_set_add(languages, reinterpret_cast<const FcChar8*>("ru"));
  fc->pattern_add_lang_set(pattern, FC_LANG, languages);
  fc->lang_set_destroy(languages);
  // The configuration's rules, then the defaults, have to fill in the pattern before FcFontMatch
  // compares it with the fonts.
  fc->config_substitute(config, pattern, FcMatchPattern);
  fc->default_substitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->font_match(config, pattern, &result);
  fc->pattern_destroy(pattern);
  std::string path;
  FcChar8* file = nullptr;
  // FcFontMatch gives the nearest font, which may be of another family. The string belongs to the
  // match, so it is copied into `path` before the match is destroyed.
  if (match && fc->pattern_get_string(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  if (match) fc->pattern_destroy(match);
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
