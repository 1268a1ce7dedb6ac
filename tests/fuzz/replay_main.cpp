// Runs the fuzz target once on each file named on the command line, so that builds without
// libFuzzer keep it compiling and replay a corpus or a crash through it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The program's own name, without its folder ("script-fuzz").
std::string Name(const char* path) {
  const std::string whole = path;
  const std::size_t slash = whole.rfind('/');
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = Name(argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) {
      std::cerr << name << ": cannot read " << argv[i] << '\n';
      return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << name << ": " << argc - 1 << " inputs ran\n";
  return 0;
}
