// Writes the window's manual page from its template, with the options and keys of the
// command line's rows: make_manual_page TEMPLATE OUTPUT.

#include <fstream>
#include <iostream>
#include <sstream>

#include "desktop/manual_page.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_manual_page TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream page_template;
  if (!in || !(page_template << in.rdbuf())) {
    std::cerr << "make_manual_page: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::ofstream out(argv[2]);
  out << ManualPage(page_template.str(), SHARIK_VERSION);
  out.close();
  if (!out) {
    std::cerr << "make_manual_page: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
