// Writes the fuzzer's seeds: the recorded writer streams (tests/invryx/attrlog/WireStreams.h),
// one file each, into the folder given (fuzz/corpus by default).
//
//   ./build-fuzz/invryx-fuzz-corpus fuzz/corpus
#include <cstdio>
#include <fstream>
#include <string>

#include <invryx/attrlog/WireStreams.h>

int main(int argc, char** argv) {
  std::string const dir = argc > 1 ? argv[1] : "fuzz/corpus";
  for (auto const& r : InvRyxTest::recordedStreams()) {
    std::string const path = dir + "/" + r.name + ".bin";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(r.bytes.data(), static_cast<std::streamsize>(r.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), r.bytes.size());
  }
  return 0;
}
