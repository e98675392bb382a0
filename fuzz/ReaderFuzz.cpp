// The attribute log's inbound side under libFuzzer: every input is the byte stream a peer sends,
// greeting first, received by a fresh read-only reader through a socketpair and the reader's own
// readStep, in pieces whose size the input's last byte picks, and then the peer closes.
//
// Whatever the bytes, the reader must not crash or leak (AddressSanitizer, UndefinedBehavior-
// Sanitizer and LeakSanitizer watch), must end closed with a reason, must have named the error
// of every message it refused, must hold no stream adapter once closed, and must leave entities
// that can be walked through their getters, a controller's children all its own. The seeds in
// fuzz/corpus are real writer streams (fuzz/MakeCorpus.cpp writes them).
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/WireStreams.h>

namespace {

[[noreturn]] void fault(char const* what) {
  std::fprintf(stderr, "reader fault: %s\n", what);
  std::abort();
}

/// Reads every received top entity through its getters (the canonical dump of it), as an
/// application would; a controller's children and members must all be its own.
std::size_t walk(Miv::NboAttrLog::Replica const& replica) {
  std::size_t chars = 0;
  for (auto const& e : replica.entities()) {
    chars += InvRyxDump::dump(*e).size();
    if (auto const* c = dynamic_cast<Inventory::PciRyx const*>(e.ptr()))
      if (InvRyxTest::strayParts(*c) != 0) fault("a child of the controller has another parent");
  }
  return chars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  static std::size_t const before = InvRyxTest::liveDemuxers();
  {
    InvRyxTest::Feeding how;
    how.chunk = size ? 1 + data[size - 1] % 64 : 0;
    how.thenClose = true;
    InvRyxTest::Fed f = InvRyxTest::feed(InvRyxTest::Bytes(reinterpret_cast<char const*>(data), size), how);
    if (f.reader->isOpen()) fault("the reader is still open after its peer closed");
    if (f.reader->closeReason().empty()) fault("the reader closed without a reason");
    if (f.reader->messagesRefused() > 0 && f.reader->lastError().empty()) fault("a message was refused unnamed");
    if (f.reader->demuxer()->reactors() != 0) fault("a closed reader still holds stream adapters");
    walk(*f.replica);
  }
  if (InvRyxTest::liveDemuxers() != before) fault("a released reader left its demultiplexer behind");
  return 0;
}
