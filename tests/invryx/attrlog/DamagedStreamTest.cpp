// Recorded writer streams fed to a fresh reader cut short at every byte and with bytes changed:
// the reader applies the frames it holds whole, refuses a damaged message by name, or closes
// with a reason; it never crashes, never keeps an adapter past its connection and never leaks a
// connection (the sanitizer build watches the rest).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/WireStreams.h>
#include <invryx/attrlog/root/PciRyx.h>

namespace {

using namespace InvRyxTest;
namespace NA = Miv::NboAttrLog;

/// A stream cut and damaged, and how densely: every byte, or (for a long stream, to keep the
/// sanitizer build quick) every byte of the first frame of each kind and of each length field,
/// and every `stride`th byte of the rest. The root's stream is shared out over `shards` test
/// instances, frame by frame in turn (the greeting with the first), so that they run side by side.
struct Damaged {
  std::string stream;
  std::size_t stride = 1;
  std::size_t shard = 0;
  std::size_t shards = 1;
};

void PrintTo(Damaged const& d, std::ostream* os) {
  *os << d.stream << " every " << d.stride << ", part " << d.shard + 1 << " of " << d.shards;
}

/// The places of `s` (0 to its size) that instance `d` takes.
std::vector<bool> placesOf(Damaged const& d, Bytes const& s, std::vector<Frame> const& frames) {
  std::vector<bool> mine(s.size() + 1, d.shard == 0);
  for (std::size_t k = 0; k < frames.size(); ++k)
    std::fill(mine.begin() + frames[k].begin, mine.begin() + frames[k].end, k % d.shards == d.shard);
  return mine;
}

/// The streams cut and damaged: the user FPGA alone (children deleted after they were
/// announced), both trees with the handmade frames, which hold every other record kind of the
/// FPGA side, the controller blocks (children made, removed and made again, a text in pieces),
/// and the root with its handmade frames. The holder alone is a part of the second, the root's
/// stream without its handmade frames a part of the last.
std::vector<Damaged> damagedOnes() {
  std::vector<Damaged> some = {{"user-fpga"}, {"both-trees+handmade"}, {"controller-blocks", 8}};
  for (std::size_t shard = 0; shard < 4; ++shard) some.push_back({"controller-root+handmade", 16, shard, 4});
  return some;
}

/// The recorded stream of that name.
Recorded recorded(std::string const& name) {
  for (auto& r : recordedStreams())
    if (r.name == name) return r;
  throw std::runtime_error("no recorded stream " + name);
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

/// Every received top entity read through its getters (the canonical dump of it), in the order
/// received; a controller's children and members are all its own.
std::string walk(NA::Replica const& replica) {
  std::string state;
  for (auto const& e : replica.entities()) {
    state += InvRyxDump::dump(*e);
    if (auto const* c = dynamic_cast<Inventory::PciRyx const*>(e.ptr())) {
      EXPECT_EQ(strayParts(*c), 0u);
    }
  }
  return state;
}

/// What one frame of a recorded stream says: its header's entity id, attribute id and word,
/// and its payload.
struct Message {
  U64 entity;
  S32 attr;
  U32 word;
  Bytes payload;
};
std::vector<Message> messagesOf(Bytes const& s) {
  std::vector<Message> all;
  for (Frame f : framesOf(s)) {
    std::size_t const h = f.begin + Miv::Wire::frameLengthSize;
    std::size_t const p = h + Miv::Wire::headerSize + 1;
    all.push_back({be32(s, h) | (U64(be32(s, h + 4)) << 32), static_cast<S32>(be32(s, h + 8)), be32(s, h + 17),
                   s.substr(p, f.end - 1 - p)});
  }
  return all;
}
U64 be64(Bytes const& s, std::size_t at) { return (U64(be32(s, at)) << 32) | be32(s, at + 4); }

TEST(DamagedStreamTest, TheRootsStreamCarriesEveryKindOfItsMessages) {
  // Read off the frames: for each logged attribute of the controller and its bases, the messages
  // of its kind; and around them the orphan record that makes the root, the sync modes, the
  // collections' markers, the batch prologues and a text in pieces.
  using Pattern::AttrLog::LogKind;
  Recorded r;
  for (auto const& s : recordedStreams())
    if (s.name == "controller-root+handmade") r = s;
  ASSERT_FALSE(r.bytes.empty());
  U64 const ryx = r.ids.at("ryx0");
  std::vector<Message> const all = messagesOf(r.bytes);
  std::map<std::pair<S32, U32>, std::set<U64>> created;  // (attribute, word) -> child ids or targets
  std::set<std::pair<S32, U32>> seen;                    // (attribute, word); markers: (attribute, 152 + type)
  std::map<U64, S32> createdUnder;                       // a child's id -> the root's attribute
  bool orphan = false;
  std::set<U32> syncModes;
  for (Message const& m : all) {
    if (m.entity == Miv::Wire::orphanRecordId && m.attr == Miv::Wire::EntityAttr::orphan) {
      std::string const first = m.payload.substr(3, static_cast<unsigned char>(m.payload[2]));
      if (first == "Inventory::PciRyx" && be64(m.payload, m.payload.size() - 8) == ryx) orphan = true;
      continue;
    }
    if (m.entity != ryx) continue;
    if (m.attr == Miv::Wire::EntityAttr::syncMode) syncModes.insert(be32(m.payload, 0));
    U32 const kind = m.word == Miv::Wire::Word::transaction ? m.word + U8(m.payload[0]) : m.word;
    seen.insert({m.attr, kind});
    if (m.word == Miv::Wire::Word::childCreation) {
      U64 const child = be64(m.payload, m.payload.size() - 8);
      created[{m.attr, m.word}].insert(child);
      createdUnder[child] = m.attr;
    } else if (m.word == Miv::Wire::Word::change && m.attr > 0 && m.payload.size() >= 8) {
      created[{m.attr, m.word}].insert(be64(m.payload, m.payload.size() - 8));
    }
  }
  EXPECT_TRUE(orphan);
  EXPECT_EQ(syncModes, (std::set<U32>{1, 2}));
  auto const change = Miv::Wire::Word::change;
  auto const creation = Miv::Wire::Word::childCreation;
  auto const marker = [](U8 type) { return Miv::Wire::Word::transaction + type; };
  std::size_t replaced = 0;
  for (auto const* log = Inventory::PciRyx::MivNboAttrLogSa::mivLog(); log; log = log->baseLog()) {
    for (auto const& row : log->rows) {
      SCOPED_TRACE(row.name);
      S32 const id = row.id;
      switch (row.kind) {
        case LogKind::none:
          continue;
        case LogKind::value:
        case LogKind::text:
          EXPECT_TRUE(seen.count({id, change}));
          break;
        case LogKind::reference:
          // To a target, and cleared.
          EXPECT_TRUE(created[std::pair(id, change)].count(0));
          EXPECT_GE(created[std::pair(id, change)].size(), 2u);
          break;
        case LogKind::singleChild:
          EXPECT_TRUE(seen.count({id, creation}));
          EXPECT_TRUE(seen.count({-id, change}));
          if (created[{id, creation}].size() > 1) ++replaced;
          break;
        case LogKind::ownedCollection:
        case LogKind::referenceCollection:
        case LogKind::valueCollection:
          EXPECT_TRUE(seen.count({id, row.kind == LogKind::ownedCollection ? creation : change}));
          EXPECT_TRUE(seen.count({-id, change}));
          EXPECT_TRUE(seen.count({id, marker(0)}));
          EXPECT_TRUE(seen.count({id, marker(2)}));
          break;
      }
    }
  }
  EXPECT_GE(replaced, 2u);
  // What the writer never sends: prologues, an abort and a marker of no known type.
  EXPECT_TRUE(seen.count({Miv::Wire::EntityAttr::batch, change}));
  EXPECT_TRUE(seen.count({-Miv::Wire::EntityAttr::batch, change}));
  EXPECT_TRUE(seen.count({Inventory::PciRyx::MivAttr::ledBlock, marker(1)}));
  EXPECT_TRUE(seen.count({Inventory::PciRyx::MivAttr::ledBlock, marker(9)}));
  // The controller's and a rail's description in pieces: for each, pieces after the first, and
  // the last.
  for (bool const rail : {false, true}) {
    SCOPED_TRACE(rail ? "rail" : "controller");
    std::size_t later = 0, last = 0;
    for (Message const& m : all) {
      if (rail) {
        auto const at = createdUnder.find(m.entity);
        if (at == createdUnder.end() || at->second != Inventory::PciRyx::MivAttr::voltageRailBlock) continue;
        if (m.attr != Inventory::VoltageRailBlock::MivAttr::description) continue;
      } else if (m.entity != ryx || m.attr != Inventory::ComponentBase::MivAttr::description) {
        continue;
      }
      U32 const length = be32(m.payload, 0), offset = be32(m.payload, 4), size = be32(m.payload, 8);
      if (offset > 0) ++later;
      if (offset > 0 && offset + size == length) ++last;
    }
    EXPECT_GE(later, 1u);
    EXPECT_EQ(last, 1u);
  }
}

TEST(DamagedStreamTest, TheRootsStreamGivesTheReaderTheWritersController) {
  // The writer's stream makes the writer's controller; the frames after it make and delete
  // members through prologues, and the peer's sync modes then sweep all but what came between.
  RootTree t;
  t.change();
  std::vector<Recorded> const all = recordedStreams();
  auto const stream = [&](std::string const& name) {
    return std::find_if(all.begin(), all.end(), [&](Recorded const& r) { return r.name == name; })->bytes;
  };
  auto const rootOf = [](Fed const& f) {
    return Miv::ptr_cast<Inventory::PciRyx>(f.replica->entity(Miv::String8("Inventory::PciRyx"), Miv::String8("ryx0")));
  };
  Bytes const writers = stream("controller-root");
  Fed f = feed(writers);
  ASSERT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
  ASSERT_TRUE(rootOf(f));
  EXPECT_EQ(InvRyxDump::dump(*rootOf(f)), InvRyxDump::dump(*t.root));

  Bytes const handmade = stream("controller-root+handmade");
  std::size_t beforeSweep = 0;
  for (Frame fr : framesOf(handmade))
    if (!beforeSweep && fr.begin >= writers.size() &&
        be32(handmade, fr.begin + Miv::Wire::frameLengthSize + 8) == U32(Miv::Wire::EntityAttr::syncMode))
      beforeSweep = fr.begin;
  ASSERT_GT(beforeSweep, 0u);
  Fed g = feed(handmade.substr(0, beforeSweep));
  auto root = rootOf(g);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->ledBlock("led9"));
  EXPECT_FALSE(root->ledBlock("led2"));
  ASSERT_TRUE(root->kodmaBlock("dma9"));
  EXPECT_EQ(root->kodmaBlock("dma9")->rxInterruptBit(), 9u);
  ASSERT_TRUE(root->spiAccelBlock(Hardware::KobusAccelId(12)));
  EXPECT_EQ(root->spiAccelBlock(Hardware::KobusAccelId(12))->offset(), 0xecu);
  EXPECT_FALSE(root->tempSensor(Hardware::SensorId(200)));

  Fed h = feed(handmade);
  root = rootOf(h);
  ASSERT_TRUE(root);
  EXPECT_EQ(h.reader->messagesRefused(), 0u) << h.reader->lastError();
  EXPECT_TRUE(root->ledBlock("led9"));
  EXPECT_EQ(root->ledBlocks().members(), 1u);
  EXPECT_TRUE(root->kodmaBlocks().empty());
  EXPECT_TRUE(root->spiAccelBlocks().empty());
  EXPECT_TRUE(root->interruptBlocks().empty());
  EXPECT_TRUE(root->cardPresentInterrupts().empty());
}

TEST(DamagedStreamTest, AnOrphanRecordUnderAnotherEntitysIdIsRefusedAndNothingOfItKept) {
  // The root's stream, then an orphan record of a second controller under the id of the first
  // one's interrupt block: refused, and the replica holds the first alone. The same record under
  // an id nobody holds is taken.
  Recorded const root = recorded("controller-root");
  auto const orphan = [](U64 id) {
    Miv::NboAttrLog::MsgHeader h = header(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan);
    return frame(h, [&](NA::Out& o) {
      o.currentPayloadSectionIs(1);
      for (auto const* log = Inventory::PciRyx::MivNboAttrLogSa::mivLog(); log; log = log->baseLog())
        NA::write(o, NA::TypeId(Miv::String8(log->type()->fullTypeName())));
      o.currentPayloadSectionIs(3);
      Pattern::AttrLog::Codec<Miv::Name>::write(o, Miv::Name("ryx1"));
      o.currentPayloadSectionIs(4);
      NA::write(o, Miv::EntityId::of(id));
    });
  };
  U64 const member = root.ids.at("irq");
  for (U64 const id : {member, root.ids.at("fresh")}) {
    SCOPED_TRACE(id);
    Fed f = feed(root.bytes + orphan(id), {.thenClose = true});
    bool const taken = id != member;
    EXPECT_EQ(f.reader->messagesRefused(), taken ? 0u : 1u) << f.reader->lastError();
    if (!taken) {
      EXPECT_EQ(f.reader->lastError(), "entity id " + std::to_string(id) + " is bound to another entity");
    }
    EXPECT_EQ(bool(f.replica->entity(Miv::String8("Inventory::PciRyx"), Miv::String8("ryx1"))), taken);
    EXPECT_TRUE(f.replica->entity(Miv::String8("Inventory::PciRyx"), Miv::String8("ryx0")));
  }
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
      EXPECT_EQ(f.reader->messagesDropped(), r.dropped);
      EXPECT_EQ(f.reader->messagesApplied(), framesOf(r.bytes).size() - r.dropped);
      std::string const state = walk(*f.replica);
      if (chunk == 0) whole = state;
      EXPECT_EQ(state, whole);
    }
  }
}

class DamagedStreams : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedStreams, AStreamCutAtAnyByteAppliesTheFramesItHoldsWhole) {
  std::size_t const before = liveDemuxers();
  Damaged const& d = GetParam();
  Recorded const r = recorded(d.stream);
  std::vector<Frame> const frames = framesOf(r.bytes);
  std::vector<bool> dense = firstOfKinds(r.bytes, frames);
  for (Frame f : frames) std::fill_n(dense.begin() + f.begin, Miv::Wire::frameLengthSize, true);
  std::vector<bool> const mine = placesOf(d, r.bytes, frames);
  for (std::size_t n = 0; n <= r.bytes.size(); ++n) {
    if (!mine[n] || (n % d.stride != 0 && n < r.bytes.size() && !dense[n])) continue;
    SCOPED_TRACE(n);
    // Every third cut is followed by the peer closing.
    Feeding how;
    how.thenClose = n % 3 == 0;
    Fed f = feed(r.bytes.substr(0, n), how);
    ASSERT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
    ASSERT_EQ(f.reader->messagesApplied() + f.reader->messagesDropped(), framesWithin(frames, n));
    if (how.thenClose) {
      ASSERT_FALSE(f.reader->isOpen());
      ASSERT_EQ(f.reader->closeReason(), "the peer closed the connection");
      ASSERT_EQ(f.reader->demuxer()->reactors(), 0u);
      // The reader keeps what arrived: each orphan record of a mount applied is a top entity
      // (one of an entity that a reference names is not).
      std::size_t orphans = 0;
      for (std::size_t k = 0; k < framesWithin(frames, n); ++k) {
        std::size_t const h = frames[k].begin + Miv::Wire::frameLengthSize;
        if (be32(r.bytes, h) == Miv::Wire::orphanRecordId && be32(r.bytes, h + 8) == U32(Miv::Wire::EntityAttr::orphan) &&
            be32(r.bytes, h + 17) == Miv::Wire::Word::change)
          ++orphans;
      }
      ASSERT_EQ(f.replica->entities().size(), orphans);
      walk(*f.replica);
    } else {
      ASSERT_TRUE(f.reader->isOpen());
    }
  }
  EXPECT_EQ(liveDemuxers(), before);
}

TEST_P(DamagedStreams, AStreamWithAnyByteChangedIsRefusedByNameOrApplied) {
  std::size_t const before = liveDemuxers();
  std::size_t runs = 0, refusing = 0, closing = 0;
  Damaged const& d = GetParam();
  Recorded const r = recorded(d.stream);
  std::vector<Frame> const frames = framesOf(r.bytes);
  std::vector<bool> lengthField(r.bytes.size(), false);
  for (Frame f : frames) std::fill_n(lengthField.begin() + f.begin, Miv::Wire::frameLengthSize, true);
  // Each byte is changed in one of three ways in turn; the greeting always in all three, and
  // the first frame of each kind in all three when every byte is changed, else in one.
  std::vector<bool> const firstOfKind = firstOfKinds(r.bytes, frames);
  unsigned char const ways[] = {0x01, 0x80, 0xff};
  std::vector<bool> const mine = placesOf(d, r.bytes, frames);
  for (std::size_t i = 0; i < r.bytes.size(); ++i) {
    bool const allWays = i < Miv::Wire::greetingSize || (d.stride == 1 && firstOfKind[i]);
    if (!mine[i]) continue;
    if (i % d.stride != 0 && !firstOfKind[i] && !lengthField[i] && i >= Miv::Wire::greetingSize) continue;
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
        ASSERT_EQ(f.reader->messagesApplied() + f.reader->messagesDropped(), frames.size());
      } else if (!lengthField[i]) {
        // The frames stay framed: each is applied or refused, the next one read as usual.
        ASSERT_EQ(f.reader->closeReason(), "the peer closed the connection");
        ASSERT_EQ(f.reader->messagesApplied() + f.reader->messagesDropped() + f.reader->messagesRefused(),
                  frames.size());
      }
      if (f.reader->closeReason() != "the peer closed the connection") ++closing;
      walk(*f.replica);
    }
  }
  EXPECT_EQ(liveDemuxers(), before);
  // Damage is noticed, not just survived.
  EXPECT_GT(refusing, runs / 10);
  EXPECT_GT(closing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Recorded, DamagedStreams, testing::ValuesIn(damagedOnes()),
                         [](testing::TestParamInfo<Damaged> const& info) {
                           std::string name;
                           for (char c : info.param.stream) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           if (info.param.shards > 1)
                             name += "_" + std::to_string(info.param.shard + 1) + "of" + std::to_string(info.param.shards);
                           return name;
                         });

/// Sends `bytes` to a fresh writer W as its read-only peer, which then closes: the writer's trees
/// stay as they were, and the writer closes with nothing left; `whole` for an undamaged stream,
/// which the writer refuses.
template <class W>
void attackWriter(Bytes const& bytes, bool whole) {
  W w;
  std::string const state = w.state();
  w.tap.toWriter(bytes);
  w.tap.closePeer();
  ASSERT_EQ(w.state(), state);
  ASSERT_FALSE(w.tap.writer->isOpen());
  ASSERT_EQ(w.tap.writer->demuxer()->reactors(), 0u);
  if (whole) {
    ASSERT_EQ(w.tap.writer->closeReason(), "the peer closed the connection");
    ASSERT_GT(w.tap.writer->messagesRefused(), 0u);
  }
  if (w.tap.writer->messagesRefused() > 0) {
    ASSERT_FALSE(libraryText(w.tap.writer->lastError())) << w.tap.writer->lastError();
  }
}

TEST(DamagedStreamTest, AWritersMountedTreesAreUnchangedByWhatItsReadOnlyPeerSends) {
  // The recorded streams name the writer's own entities by the ids it gave them: the peer tries
  // to write all of it, whole and with every seventh byte changed (every 29th of the root's).
  std::size_t const before = liveDemuxers();
  for (auto const& r : recordedStreams()) {
    SCOPED_TRACE(r.name);
    std::vector<Bytes> sent = {r.bytes};
    std::size_t const every = r.name == "both-trees+handmade" ? 7 : r.name == "controller-root+handmade" ? 29 : 0;
    if (every)
      for (std::size_t i = Miv::Wire::greetingSize; i < r.bytes.size(); i += every) {
        sent.push_back(r.bytes);
        sent.back()[i] = static_cast<char>(sent.back()[i] ^ 0xff);
      }
    for (std::size_t k = 0; k < sent.size(); ++k) {
      SCOPED_TRACE(k);
      // The root's streams go to a writer of the root's tree, whose ids they name.
      if (r.name.starts_with("controller-root")) {
        attackWriter<MountedRoot>(sent[k], k == 0);
      } else {
        attackWriter<MountedWriter>(sent[k], k == 0);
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
  std::map<std::string, std::size_t> dropped;
  for (auto const& r : recordedStreams()) {
    recorded.insert(r.name + ".bin");
    dropped[r.name + ".bin"] = r.dropped;
  }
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
    EXPECT_EQ(f.reader->messagesDropped(), dropped[name]);
    EXPECT_EQ(f.reader->messagesApplied(), framesOf(bytes.str()).size() - dropped[name]);
    EXPECT_FALSE(f.replica->entities().empty());
  }
  EXPECT_EQ(seeds, recorded);
}

/// Frame `f` of stream `s` with one byte more in its payload, before the closing token; `relabel`
/// makes its header say variable length 1, fixed length 0, which no fixed length then belies.
Bytes oneByteMore(Bytes const& s, Frame f, bool relabel) {
  Bytes m = s.substr(f.begin + Miv::Wire::frameLengthSize, f.end - f.begin - Miv::Wire::frameLengthSize);
  m.insert(m.size() - 1, 1, '\0');
  if (relabel) m.replace(12, 5, Bytes("\1\0\0\0\0", 5));
  Bytes framed(Miv::Wire::frameLengthSize, '\0');
  for (std::size_t i = 0; i < framed.size(); ++i) framed[i] = static_cast<char>(m.size() >> (8 * (framed.size() - 1 - i)));
  return framed + m;
}

TEST(DamagedStreamTest, AMessageWithAByteMoreThanItsKindReadsIsRefusedAndNothingOfItApplied) {
  // Each stream frame by frame to one reader: before the first frame of each kind (the entity's
  // type, the word, the attribute id, a marker's type) the same frame with one byte more, which
  // is refused by name with the replica unchanged; then the frame itself, which is applied. The
  // reader ends where the stream alone takes it.
  for (char const* name : {"both-trees+handmade", "controller-blocks", "controller-root+handmade"}) {
    SCOPED_TRACE(name);
    Recorded const r = recorded(name);
    std::vector<Frame> const frames = framesOf(r.bytes);
    Feeder f;
    f.send(r.bytes.substr(0, frames.front().begin));
    std::set<std::tuple<std::string, U32, U32, int>> kinds;
    std::size_t refused = 0;
    for (Frame fr : frames) {
      Bytes const whole = r.bytes.substr(fr.begin, fr.end - fr.begin);
      std::size_t const h = fr.begin + Miv::Wire::frameLengthSize;
      U64 const entity = be32(r.bytes, h) | (U64(be32(r.bytes, h + 4)) << 32);
      U32 const attr = be32(r.bytes, h + 8), word = be32(r.bytes, h + 17);
      bool const orphan = entity == Miv::Wire::orphanRecordId && attr == U32(Miv::Wire::EntityAttr::orphan);
      std::string type;
      if (!orphan) {
        Miv::Ptr<Miv::StreamAdapter> sa = f.fed.reader->demuxer()->reactor(Miv::EntityId::of(entity));
        Miv::Entity const* e = sa ? sa->mivNotifierEntity() : nullptr;
        if (e) type = e->fwkType()->fullTypeName().str();
      }
      int const marker = word == Miv::Wire::Word::transaction ? static_cast<unsigned char>(r.bytes[h + Miv::Wire::headerSize + 1]) : -1;
      // A message for an entity the reader does not hold is dropped unread.
      if ((orphan || !type.empty()) && kinds.insert({type, word, attr, marker}).second) {
        SCOPED_TRACE(testing::Message() << type << " attribute " << S32(attr) << " word " << word << " marker " << marker);
        std::string const before = walk(*f.fed.replica);
        // A fixed length in the header refuses the longer payload at once; said to vary, the
        // payload is refused once its kind has read it.
        U32 const fixed = be32(r.bytes, h + 13);
        for (bool const relabel : {false, true}) {
          if (relabel && fixed == 0) continue;
          f.send(oneByteMore(r.bytes, fr, relabel));
          ASSERT_TRUE(f.fed.reader->isOpen());
          ASSERT_EQ(f.fed.reader->messagesRefused(), ++refused);
          std::string const error =
              orphan ? std::string("orphan record with bytes after its entity id")
              : fixed != 0 && !relabel
                  ? "attribute-log header with fixed length " + std::to_string(fixed) + " for a payload of " +
                        std::to_string(fixed + 1) + " bytes"
                  : "attribute-log message for attribute " + std::to_string(S32(attr)) + " holds 1 byte after its record";
          EXPECT_EQ(f.fed.reader->lastError(), error);
          EXPECT_EQ(walk(*f.fed.replica), before);
        }
      }
      f.send(whole);
      ASSERT_EQ(f.fed.reader->messagesRefused(), refused) << f.fed.reader->lastError();
    }
    f.settle();
    EXPECT_GT(kinds.size(), 20u);
    EXPECT_EQ(walk(*f.fed.replica), walk(*feed(r.bytes).replica));
  }
}

/// The root's recorded stream fed to a reader, then messages to its controller, each checked
/// against the refusal it must meet and the controller left as the stream made it.
struct RootReader {
  Recorded root = recorded("controller-root");
  U64 ryx = root.ids.at("ryx0");
  Feeder f;
  RootReader() { f.send(root.bytes); }
  Miv::Ptr<Inventory::PciRyx> controller() const {
    return Miv::ptr_cast<Inventory::PciRyx>(f.fed.replica->entity(Miv::String8("Inventory::PciRyx"), Miv::String8("ryx0")));
  }
  /// Sends `message`: refused with `error`, the connection open, the controller unchanged.
  void refused(Bytes const& message, std::string const& error) {
    std::string const before = InvRyxDump::dump(*controller());
    std::size_t const count = f.fed.reader->messagesRefused();
    f.send(message);
    ASSERT_TRUE(f.fed.reader->isOpen());
    ASSERT_EQ(f.fed.reader->messagesRefused(), count + 1);
    EXPECT_EQ(f.fed.reader->lastError(), error);
    EXPECT_EQ(InvRyxDump::dump(*controller()), before);
  }
};

TEST(DamagedStreamTest, AFieldLengthOneShortLeavesAByteAfterTheRecordAndIsRefused) {
  // The shorter field reads one byte less, and every field after it starts one byte early: the
  // byte left at the end refuses the message before any of it is applied.
  using Pattern::AttrLog::Codec;
  namespace NA = Miv::NboAttrLog;
  using Attr = Inventory::PciRyx::MivAttr;
  RootReader rr;
  ASSERT_TRUE(rr.controller());
  auto const shortName = [](NA::Out& o, std::string const& name) {
    NA::write(o, U32(name.size() - 1));
    for (char c : name) NA::write(o, U8(c));
  };
  struct Case {
    char const* what;
    Miv::AttributeId attr;
    U32 word;
    std::function<void(NA::Out&)> body;
  };
  Case const cases[] = {
      {"a flash-rate block's creation, its name of 3 bytes said to be 2", Attr::ledFlashRateBlock, Miv::Wire::Word::childCreation,
       [&](NA::Out& o) {
         shortName(o, "new");
         Codec<U32>::write(o, 0xd6);
         Codec<U32>::write(o, 4);
         NA::write(o, Miv::EntityId::of(rr.root.ids.at("fresh")));
       }},
      {"a single child's creation, its name one short", Attr::writeProtectBlock, Miv::Wire::Word::childCreation,
       [&](NA::Out& o) {
         shortName(o, "wp9");
         Codec<U32>::write(o, 0x11);
         NA::write(o, Miv::EntityId::of(rr.root.ids.at("fresh")));
       }},
      {"a member's deletion, its name one short", -Attr::ledFlashRateBlock, Miv::Wire::Word::change,
       [&](NA::Out& o) { shortName(o, "flash2"); }},
      {"a text piece, its size one short", Inventory::ComponentBase::MivAttr::description, Miv::Wire::Word::change,
       [&](NA::Out& o) {
         for (U32 v : {3u, 0u, 2u}) NA::write(o, v);
         for (char c : {'a', 'b', 'c'}) NA::write(o, U8(c));
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    rr.refused(frame(header(rr.ryx, c.attr, c.word), c.body),
               "attribute-log message for attribute " + std::to_string(c.attr) + " holds 1 byte after its record");
  }
  EXPECT_FALSE(rr.controller()->ledFlashRateBlock("ne"));
  EXPECT_TRUE(rr.controller()->ledFlashRateBlock("flash2"));
}

TEST(DamagedStreamTest, AHeaderThatNoWriterWritesIsRefusedAndNothingOfItApplied) {
  // chipId 9 as the writer sends it (variable length 0, fixed length 4, word 0), each time with
  // one header field changed; and the child-creation word on what is no child attribute.
  namespace NA = Miv::NboAttrLog;
  using Attr = Inventory::PciRyx::MivAttr;
  using Word = Miv::Wire::Word;
  RootReader rr;
  ASSERT_TRUE(rr.controller());
  U32 const chipId = rr.controller()->chipId();
  auto const chip = [&](auto change) {
    NA::MsgHeader h = header(rr.ryx, Attr::chipId);
    h.variableLength = 0;
    h.fixedLength = 4;
    change(h);
    return frame(h, [](NA::Out& o) { NA::write(o, U32(9)); });
  };
  struct Case {
    char const* what;
    Bytes message;
    std::string error;
  };
  auto const kind = [](U32 w) { return "attribute-log message of record kind " + std::to_string(w) + " (accepted: 0, 151, 152; 153 on an orphan record)"; };
  auto const creation = [](S32 aid) {
    return "child creation under attribute " + std::to_string(aid) + ", not a child attribute of Inventory::PciRyx";
  };
  std::vector<Case> const cases = {
      {"word 7", chip([](NA::MsgHeader& h) { h.word = 7; }), kind(7)},
      {"word 1", chip([](NA::MsgHeader& h) { h.word = 1; }), kind(1)},
      {"word 150", chip([](NA::MsgHeader& h) { h.word = 150; }), kind(150)},
      {"word 153", chip([](NA::MsgHeader& h) { h.word = 153; }), kind(153)},
      {"word 0xffffffff", chip([](NA::MsgHeader& h) { h.word = 0xffffffff; }), kind(0xffffffff)},
      {"a value's change as a child creation", chip([](NA::MsgHeader& h) { h.word = Word::childCreation; }), creation(Attr::chipId)},
      {"a single child's clearing as a child creation", frame(header(rr.ryx, -Attr::watchdogBlock, Word::childCreation), [](NA::Out&) {}),
       creation(-Attr::watchdogBlock)},
      {"a sync mode as a child creation",
       frame(header(rr.ryx, Miv::Wire::EntityAttr::syncMode, Word::childCreation), [](NA::Out& o) { NA::write(o, U32(1)); }),
       creation(Miv::Wire::EntityAttr::syncMode)},
      {"an orphan record as a child creation",
       frame(header(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, Word::childCreation), [](NA::Out& o) { NA::write(o, U8(0xff)); }),
       "orphan record with record kind 151"},
      {"variable length 2", chip([](NA::MsgHeader& h) { h.variableLength = 2; }), "attribute-log header with variable length 2"},
      {"fixed length 3 for 4 bytes", chip([](NA::MsgHeader& h) { h.fixedLength = 3; }),
       "attribute-log header with fixed length 3 for a payload of 4 bytes"},
      {"fixed length 5", chip([](NA::MsgHeader& h) { h.fixedLength = 5; }), "attribute-log header with fixed length 5 for a payload of 4 bytes"},
      {"fixed length beside variable length", chip([](NA::MsgHeader& h) { h.variableLength = 1; }),
       "attribute-log header with fixed length 4 for a payload of 4 bytes of variable length"},
      {"last 1", chip([](NA::MsgHeader& h) { h.last = 1; }), "attribute-log header with last field 1"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    rr.refused(c.message, c.error);
  }
  EXPECT_EQ(rr.controller()->chipId(), chipId);
  // The header as the writer writes it, and as the reader's recorded frames write it (variable
  // length 1, fixed length 0), are taken.
  for (U8 variable : {U8(0), U8(1)}) {
    rr.f.send(chip([&](NA::MsgHeader& h) {
      h.variableLength = variable;
      h.fixedLength = variable ? 0 : 4;
    }));
    EXPECT_EQ(rr.controller()->chipId(), 9u) << rr.f.fed.reader->lastError();
    rr.f.send(chip([](NA::MsgHeader&) {}));
  }
}

TEST(DamagedStreamTest, ATransactionMarkerForAnAttributeWithoutTransactionsIsRefused) {
  // Markers are taken for the controller's children, collections and texts; every other id,
  // begun or ended, is refused and marks or sweeps nothing.
  namespace NA = Miv::NboAttrLog;
  using Attr = Inventory::PciRyx::MivAttr;
  RootReader rr;
  ASSERT_TRUE(rr.controller());
  for (Miv::AttributeId const aid : {9999, -9999, S32(0x80000000), 0, S32(Attr::ham), S32(Attr::chipId), S32(Attr::pciFpga),
                                     -S32(Attr::ledFlashRateBlock), S32(Miv::Wire::EntityAttr::syncMode),
                                     S32(Miv::Wire::EntityAttr::batch)}) {
    for (U8 type : {U8(Miv::StreamAdapter::transactionBegin), U8(Miv::StreamAdapter::transactionEnd)}) {
      SCOPED_TRACE(testing::Message() << aid << " type " << int(type));
      rr.refused(frame(header(rr.ryx, aid, Miv::Wire::Word::transaction),
                       [&](NA::Out& o) {
                         NA::write(o, type);
                         NA::write(o, U32(0));
                       }),
                 "transaction marker for attribute " + std::to_string(aid) +
                     ", not a child, collection or text attribute of Inventory::PciRyx");
    }
  }
  // A begin and an end of a collection, a single child and a text are taken; the collection's
  // end sweeps what the begin marked.
  for (Miv::AttributeId const aid : {S32(Attr::redundancyBlock), S32(Inventory::ComponentBase::MivAttr::description),
                                     S32(Attr::ledFlashRateBlock)}) {
    SCOPED_TRACE(aid);
    for (U8 type : {U8(Miv::StreamAdapter::transactionBegin), U8(Miv::StreamAdapter::transactionEnd)})
      rr.f.send(frame(header(rr.ryx, aid, Miv::Wire::Word::transaction), [&](NA::Out& o) {
        NA::write(o, type);
        NA::write(o, U32(0));
      }));
  }
  EXPECT_EQ(rr.f.fed.reader->lastError(), "transaction marker for attribute " + std::to_string(S32(Miv::Wire::EntityAttr::batch)) +
                                             ", not a child, collection or text attribute of Inventory::PciRyx");
  EXPECT_TRUE(rr.controller()->ledFlashRateBlocks().empty());
}

}  // namespace
