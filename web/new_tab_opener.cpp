/*
 * Hands a link to the browser's window.open, as a tab without an opener.
 */
#include "web/new_tab_opener.h"

#include <emscripten.h>

namespace {

EM_JS(void, OpenInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

void NewTabOpener::OpenUrl(const std::string& url) { OpenInNewTab(url.c_str()); }
