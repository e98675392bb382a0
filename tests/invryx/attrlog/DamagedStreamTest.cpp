// Recorded writer streams fed to a fresh reader cut short at every byte and with bytes changed:
// the reader applies the frames it holds whole, refuses a damaged message by name, or closes
// with a reason; it never crashes, never keeps an adapter past its connection and never leaks a
// connection (the sanitizer build watches the rest).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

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

}  // namespace
