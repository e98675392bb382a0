// The attribute log's inbound side of a writer under libFuzzer: every input is the byte stream a
// read-only peer sends, once to a writer that mounted and announced a user FPGA and a GPO holder,
// and once to a writer that mounted a controller with the PCI FPGA and port it names (the trees
// of tests/invryx/attrlog/WireStreams.h, whose ids the seeds use); then the peer closes.
//
// Whatever the bytes, the mounted trees must stay exactly as they were, the writer must end
// closed with a reason, name every refusal and hold no stream adapter, and leave nothing behind
// once released; the sanitizers watch the rest.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <invryx/attrlog/WireStreams.h>

namespace {

[[noreturn]] void fault(char const* what) {
  std::fprintf(stderr, "writer fault: %s\n", what);
  std::abort();
}

/// Sends the input to a fresh writer W as its read-only peer, which then closes.
template <class W>
void attack(InvRyxTest::Bytes const& bytes) {
  W w;
  std::string const state = w.state();
  w.tap.toWriter(bytes);
  w.tap.closePeer();
  if (w.state() != state) fault("the peer changed a mounted tree");
  if (w.tap.writer->isOpen()) fault("the writer is still open after its peer closed");
  if (w.tap.writer->closeReason().empty()) fault("the writer closed without a reason");
  if (w.tap.writer->messagesRefused() > 0 && w.tap.writer->lastError().empty()) fault("a message was refused unnamed");
  if (w.tap.writer->demuxer()->reactors() != 0) fault("a closed writer still holds stream adapters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  static std::size_t const before = InvRyxTest::liveDemuxers();
  InvRyxTest::Bytes const bytes(reinterpret_cast<char const*>(data), size);
  attack<InvRyxTest::MountedWriter>(bytes);
  attack<InvRyxTest::MountedRoot>(bytes);
  if (InvRyxTest::liveDemuxers() != before) fault("a released writer left its demultiplexer behind");
  return 0;
}
