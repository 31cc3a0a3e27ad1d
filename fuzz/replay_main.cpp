// Feeds every given file, and every file of the given folders, to one fuzz entry, as the fuzzer would: a crash, a
// sanitizer report or a hang here is a finding that stays fixed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET FOLDER...\n");
    return 2;
  }
  const rw::fuzz::Entry entry = rw::fuzz::EntryNamed(argv[1]);
  if (!entry) {
    std::fprintf(stderr, "fuzz_replay: no target named %s\n", argv[1]);
    return 2;
  }
  int files = 0;
  const auto feed = [&](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  };
  for (int i = 2; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) {
      feed(argv[i]);
      continue;
    }
    for (const auto& item : std::filesystem::recursive_directory_iterator(argv[i]))
      if (item.is_regular_file()) feed(item.path());
  }
  std::printf("%s: %d inputs replayed\n", argv[1], files);
  return files > 0 ? 0 : 1;
}
