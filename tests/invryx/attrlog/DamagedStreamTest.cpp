// Recorded writer streams fed to a fresh reader cut short at every byte and with bytes changed:
// the reader applies the frames it holds whole, refuses a damaged message by name, or closes
// with a reason; it never crashes, never keeps an adapter past its connection and never leaks a
// connection (the sanitizer build watches the rest).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/WireStreams.h>
#include <process/BlocksDump.h>

namespace {

using namespace InvRyxTest;
namespace NA = Miv::NboAttrLog;

/// A stream cut and damaged, and how densely: every byte, or (for a long stream, to keep the
/// sanitizer build quick) every byte of the first frame of each kind and of each length field,
/// and every `stride`th byte of the rest.
struct Damaged {
  Recorded r;
  std::size_t stride = 1;
};

/// The streams cut and damaged: the user FPGA alone (children deleted after they were
/// announced), both trees with the handmade frames, which hold every other record kind of the
/// FPGA side, and the controller blocks (children made, removed and made again, a text in
/// pieces). The holder alone is a part of the second.
std::vector<Damaged> damagedOnes() {
  std::vector<Damaged> some;
  for (auto const& r : recordedStreams()) {
    if (r.name == "user-fpga" || r.name == "both-trees+handmade") some.push_back({r, 1});
    if (r.name == "controller-blocks") some.push_back({r, 8});
  }
  return some;
}

U32 be32(Bytes const& s, std::size_t at) {
  auto const* b = reinterpret_cast<unsigned char const*>(s.data() + at);
  return (U32(b[0]) << 24) | (U32(b[1]) << 16) | (U32(b[2]) << 8) | b[3];
}

/// The first frame of each kind (record word and attribute id) of a stream.
std::vector<bool> firstOfKinds(Bytes const& s, std::vector<Frame> const& frames) {
  std::vector<bool> in(s.size(), false);
  std::set<std::pair<U32, U32>> kinds;
  for (Frame f : frames) {
    std::size_t const h = f.begin + Miv::Wire::frameLengthSize;
    if (kinds.insert({be32(s, h + 17), be32(s, h + 8)}).second) std::fill(in.begin() + f.begin, in.begin() + f.end, true);
  }
  return in;
}

/// Frames whole within the first `n` bytes.
std::size_t framesWithin(std::vector<Frame> const& frames, std::size_t n) {
  std::size_t k = 0;
  while (k < frames.size() && frames[k].end <= n) ++k;
  return k;
}

/// A text that the standard library raises, not one of the reader's own refusals.
bool libraryText(std::string const& text) {
  for (char const* mark : {"std::", "basic_string", "vector::", "_M_", "bad_alloc", "bad_cast", "bad_function_call"})
    if (text.find(mark) != std::string::npos) return true;
  return false;
}

/// Every received top entity read through its getters, in the order received.
std::string walk(NA::Replica const& replica) {
  std::string state;
  for (auto const& e : replica.entities()) {
    if (auto const* f = dynamic_cast<Inventory::UserFpga const*>(e.ptr())) state += dump(*f);
    if (auto const* b = dynamic_cast<Inventory::InvFpgaBogon const*>(e.ptr())) state += dump(*b);
    if (auto const* r = dynamic_cast<Inventory::VoltageRailBlock const*>(e.ptr())) state += r->description().str() + "\n";
    state += blockDump(*e);
  }
  return state;
}

TEST(DamagedStreamTest, EveryRecordedStreamIsAppliedWholeInPiecesOfAnySize) {
  for (auto const& r : recordedStreams()) {
    SCOPED_TRACE(r.name);
    std::string whole;
    for (std::size_t chunk : {0, 1, 2, 3, 5, 7, 22, 23, 24, 25, 64}) {
      SCOPED_TRACE(chunk);
      Fed f = feed(r.bytes, {.chunk = chunk});
      EXPECT_TRUE(f.reader->isOpen());
      EXPECT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
      EXPECT_EQ(f.reader->messagesApplied(), framesOf(r.bytes).size());
      std::string const state = walk(*f.replica);
      if (chunk == 0) whole = state;
      EXPECT_EQ(state, whole);
    }
  }
}

TEST(DamagedStreamTest, AStreamCutAtAnyByteAppliesTheFramesItHoldsWhole) {
  std::size_t const before = liveDemuxers();
  for (auto const& [r, stride] : damagedOnes()) {
    SCOPED_TRACE(r.name);
    std::vector<Frame> const frames = framesOf(r.bytes);
    std::vector<bool> dense = firstOfKinds(r.bytes, frames);
    for (Frame f : frames) std::fill_n(dense.begin() + f.begin, Miv::Wire::frameLengthSize, true);
    for (std::size_t n = 0; n <= r.bytes.size(); ++n) {
      if (n % stride != 0 && n < r.bytes.size() && !dense[n]) continue;
      SCOPED_TRACE(n);
      // Every third cut is followed by the peer closing.
      Feeding how;
      how.thenClose = n % 3 == 0;
      Fed f = feed(r.bytes.substr(0, n), how);
      ASSERT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
      ASSERT_EQ(f.reader->messagesApplied(), framesWithin(frames, n));
      if (how.thenClose) {
        ASSERT_FALSE(f.reader->isOpen());
        ASSERT_EQ(f.reader->closeReason(), "the peer closed the connection");
        ASSERT_EQ(f.reader->demuxer()->reactors(), 0u);
        // The reader keeps what arrived: each orphan record applied is a top entity.
        std::size_t orphans = 0;
        for (std::size_t k = 0; k < framesWithin(frames, n); ++k) {
          std::size_t const h = frames[k].begin + Miv::Wire::frameLengthSize;
          if (be32(r.bytes, h) == Miv::Wire::orphanRecordId && be32(r.bytes, h + 8) == U32(Miv::Wire::EntityAttr::orphan)) ++orphans;
        }
        ASSERT_EQ(f.replica->entities().size(), orphans);
        walk(*f.replica);
      } else {
        ASSERT_TRUE(f.reader->isOpen());
      }
    }
  }
  EXPECT_EQ(liveDemuxers(), before);
}

TEST(DamagedStreamTest, AStreamWithAnyByteChangedIsRefusedByNameOrApplied) {
  std::size_t const before = liveDemuxers();
  std::size_t runs = 0, refusing = 0, closing = 0;
  for (auto const& [r, stride] : damagedOnes()) {
    SCOPED_TRACE(r.name);
    std::vector<Frame> const frames = framesOf(r.bytes);
    std::vector<bool> lengthField(r.bytes.size(), false);
    for (Frame f : frames) std::fill_n(lengthField.begin() + f.begin, Miv::Wire::frameLengthSize, true);
    // Each byte is changed in one of three ways in turn; the greeting always in all three, and
    // the first frame of each kind in all three when every byte is changed, else in one.
    std::vector<bool> const firstOfKind = firstOfKinds(r.bytes, frames);
    unsigned char const ways[] = {0x01, 0x80, 0xff};
    for (std::size_t i = 0; i < r.bytes.size(); ++i) {
      bool const allWays = i < Miv::Wire::greetingSize || (stride == 1 && firstOfKind[i]);
      if (i % stride != 0 && !firstOfKind[i] && !lengthField[i] && i >= Miv::Wire::greetingSize) continue;
      for (unsigned char x : ways) {
        if (!allWays && x != ways[i % 3]) continue;
        SCOPED_TRACE(testing::Message() << "byte " << i << " ^ " << int(x));
        Bytes damaged = r.bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ x);
        Fed f = feed(damaged, {.thenClose = true});
        ++runs;
        ASSERT_FALSE(f.reader->isOpen());
        ASSERT_FALSE(f.reader->closeReason().empty());
        ASSERT_EQ(f.reader->demuxer()->reactors(), 0u);
        if (f.reader->messagesRefused() > 0) {
          ++refusing;
          ASSERT_FALSE(f.reader->lastError().empty());
          ASSERT_FALSE(libraryText(f.reader->lastError())) << f.reader->lastError();
        }
        if (i < 6) {
          // Magic and version: nothing is applied.
          ASSERT_EQ(f.reader->messagesApplied(), 0u);
          ASSERT_NE(f.reader->closeReason(), "the peer closed the connection");
        } else if (i < Miv::Wire::greetingSize) {
          // The reserved bytes are not looked at.
          ASSERT_EQ(f.reader->messagesApplied(), frames.size());
        } else if (!lengthField[i]) {
          // The frames stay framed: each is applied or refused, the next one read as usual.
          ASSERT_EQ(f.reader->closeReason(), "the peer closed the connection");
          ASSERT_EQ(f.reader->messagesApplied() + f.reader->messagesRefused(), frames.size());
        }
        if (f.reader->closeReason() != "the peer closed the connection") ++closing;
        walk(*f.replica);
      }
    }
  }
  EXPECT_EQ(liveDemuxers(), before);
  // Damage is noticed, not just survived.
  EXPECT_GT(refusing, runs / 10);
  EXPECT_GT(closing, 0u);
}

TEST(DamagedStreamTest, AWritersMountedTreesAreUnchangedByWhatItsReadOnlyPeerSends) {
  // The recorded streams name the writer's own entities by the ids it gave them: the peer tries
  // to write all of it, whole and with every seventh byte changed.
  std::size_t const before = liveDemuxers();
  for (auto const& r : recordedStreams()) {
    SCOPED_TRACE(r.name);
    std::vector<Bytes> sent = {r.bytes};
    if (r.name == "both-trees+handmade")
      for (std::size_t i = Miv::Wire::greetingSize; i < r.bytes.size(); i += 7) {
        sent.push_back(r.bytes);
        sent.back()[i] = static_cast<char>(sent.back()[i] ^ 0xff);
      }
    for (std::size_t k = 0; k < sent.size(); ++k) {
      SCOPED_TRACE(k);
      MountedWriter w;
      std::string const state = w.state();
      w.tap.toWriter(sent[k]);
      w.tap.closePeer();
      ASSERT_EQ(w.state(), state);
      ASSERT_FALSE(w.tap.writer->isOpen());
      ASSERT_EQ(w.tap.writer->demuxer()->reactors(), 0u);
      if (k == 0) {
        ASSERT_EQ(w.tap.writer->closeReason(), "the peer closed the connection");
        ASSERT_GT(w.tap.writer->messagesRefused(), 0u);
      }
      if (w.tap.writer->messagesRefused() > 0) {
        ASSERT_FALSE(libraryText(w.tap.writer->lastError())) << w.tap.writer->lastError();
      }
    }
  }
  EXPECT_EQ(liveDemuxers(), before);
}

TEST(DamagedStreamTest, TheFuzzersSeedsAreStreamsAReaderAppliesWhole) {
  // fuzz/corpus holds the recorded streams as fuzz/MakeCorpus.cpp wrote them; once the wire
  // changes they are written again.
  auto const dir = std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus";
  std::set<std::string> seeds, recorded;
  for (auto const& r : recordedStreams()) recorded.insert(r.name + ".bin");
  for (auto const& entry : std::filesystem::directory_iterator(dir)) {
    std::string const name = entry.path().filename().string();
    SCOPED_TRACE(name);
    seeds.insert(name);
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Fed f = feed(bytes.str());
    EXPECT_TRUE(f.reader->isOpen()) << f.reader->closeReason();
    EXPECT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
    EXPECT_EQ(f.reader->messagesApplied(), framesOf(bytes.str()).size());
    EXPECT_FALSE(f.replica->entities().empty());
  }
  EXPECT_EQ(seeds, recorded);
}

}  // namespace
