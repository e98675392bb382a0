// What isSynced promises with the writer held still: the first announcement is complete. The
// writer builds its tops, mounts them and changes nothing after; its announcement is then the
// writer's tree itself. On the reader, applying one message at a time, the copy of a top holds the
// writer's tree at the very message that turns it synced; on the writer, once isSynced turns true,
// what it wrote until then brings the reader the whole tree, with nothing more drained. Each case
// names an entity by a reference that has no id yet when its walk reaches it (a member later in
// the walk, a bit of a block that travels after the reference, an entity outside every tree),
// whose change the pass puts off until the id comes.
#include <invryx/attrlog/MirrorFixture.h>

#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

#include <ControllerDump.h>
#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/root/PciRyx.h>

namespace {

using Miv::Entity;
using Miv::Ptr;
using namespace InvRyxTest;
using namespace Inventory;

/// The text of a tree, without the entities outside it that its references name (those travel in
/// announcements of their own): equal texts hold equal values and name equal places, and a
/// reference to an entity outside is `outside[N]`, numbered in the order the text names them.
std::string treeText(Entity const& top) {
  std::string const all = InvRyxDump::dump(top);
  std::size_t const outside = all.find("\noutside[");
  return outside == std::string::npos ? all : all.substr(0, outside + 1);
}

struct Case {
  char const* what;
  /// Builds the writer's tops (the first is the one checked; mounted last) before they are mounted.
  std::function<std::vector<Ptr<Entity>>()> build;
};

std::vector<Case> cases() {
  return {
      {"an LED names a member of a collection after its own",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         r->ledBlockIs("led", 0x90, Units::Meters(1), Units::Meters(2))->objectIs(r->satelliteAccessIs("sat"));
         r->kodmaBlockIs("k", 0x20, 1, 0);
         return std::vector<Ptr<Entity>>{r};
       }},
      {"LEDs name a single child after their collection, and each other's later members",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         r->ptpTimeSyncBlockIs("ptp", 0x10);
         for (char const* n : {"a", "b", "c"}) r->ledBlockIs(n, 0x90, Units::Meters(1), Units::Meters(2));
         r->ledBlock(Miv::Name("a"))->objectIs(r->ptpTimeSyncBlock());
         r->ledBlock(Miv::Name("b"))->objectIs(r->tempSensorIs(Hardware::SensorId(3)));
         r->ledBlock(Miv::Name("c"))->objectIs(r->smbusAccelBlockIs(Hardware::KobusAccelId(1), 0x30));
         return std::vector<Ptr<Entity>>{r};
       }},
      {"an LED and a map name bits of blocks outside every tree",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         Ptr<RegisterGpoBlock> out = new RegisterGpoBlock("out", 0x300);
         for (U32 b = 0; b < 6; ++b) out->bitIs(b);
         r->ledBlockIs("led", 0x90, Units::Meters(1), Units::Meters(2))->objectIs(out->bit(4));
         r->cardPresentGpoIs(Fru::SlotId(1), out->bit(2));
         r->chassisPowerGoodGpoIs(out->bit(5));
         return std::vector<Ptr<Entity>>{r};
       }},
      {"an LED mounted on its own names a bit of a top mounted before, whose pass goes on",
       [] {
         Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x300);
         for (U32 b = 0; b < 32; ++b) rg->bitIs(b);
         Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
         led->objectIs(rg->bit(31));
         return std::vector<Ptr<Entity>>{led, rg};
       }},
      {"an LED and a map name bits of a top mounted before, whose pass goes on",
       [] {
         Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x300);
         for (U32 b = 0; b < 32; ++b) rg->bitIs(b);
         Ptr<PciRyx> r = new PciRyx("ryx0");
         r->ledBlockIs("led", 0x90, Units::Meters(1), Units::Meters(2))->objectIs(rg->bit(31));
         r->cardPresentGpoIs(Fru::SlotId(2), rg->bit(30));
         return std::vector<Ptr<Entity>>{r, rg};
       }},
      {"references into the bits of many blocks of the controller",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         for (U32 i = 0; i < 6; ++i) {
           auto rg = r->registerGpoBlockIs(Miv::Name("rg" + std::to_string(i)), 0x200 + 0x10 * i);
           for (U32 b = 0; b < 8; ++b) rg->bitIs(b);
           r->ledBlockIs(Miv::Name("led" + std::to_string(i)), 0x90, Units::Meters(1), Units::Meters(2))
               ->objectIs(rg->bit(7 - i));
           r->cardPresentGpoIs(Fru::SlotId(i), rg->bit(i));
         }
         r->chassisPowerGoodGpoIs(r->registerGpoBlock(Miv::Name("rg5"))->bit(7));
         return std::vector<Ptr<Entity>>{r};
       }},
  };
}

/// How the bytes move: plain, or throttled (a few messages a step).
struct Pace {
  char const* what;
  bool throttled;
};
Pace const paces[] = {{"plain", false}, {"throttled", true}};

template <class T>
Ptr<T> copyOf(Mirror& m, Entity const& e) {
  return Miv::ptr_cast<T>(
      m.replica->entity(Miv::String8(e.fwkType()->fullTypeName().str()), Miv::String8(e.name().str())));
}

// The reader applies one message a step; at the message that turns the copy synced, the copy's
// tree is the writer's.
TEST(SyncedMeansWholeTest, TheReadersCopyHoldsTheWriterTreeWhenItTurnsSynced) {
  for (Case const& c : cases())
    for (Pace const& p : paces) {
      SCOPED_TRACE(std::string(c.what) + ", " + p.what);
      Miv::ConnectionOptions one;
      one.messagesPerStep = 1;
      Mirror m({}, one);
      if (p.throttled) throttle(m);
      auto const tops = c.build();
      for (auto it = tops.rbegin(); it != tops.rend(); ++it) m.writer->mount(*it);
      Entity const& top = *tops.front();
      std::string const want = treeText(top);
      bool synced = false;
      for (int i = 0; i < 20000 && !synced; ++i) {
        U64 const before = m.reader->messagesApplied() + m.reader->messagesDropped() + m.reader->messagesRefused();
        m.reader->readStep();
        if (auto copy = copyOf<Entity>(m, top); copy && m.reader->isSynced(*copy)) {
          synced = true;
          EXPECT_EQ(treeText(*copy), want) << "the copy turned synced before it held the announcement";
        }
        U64 const after = m.reader->messagesApplied() + m.reader->messagesDropped() + m.reader->messagesRefused();
        if (after == before) m.writer->writeStep();
      }
      ASSERT_TRUE(synced) << "the copy never turned synced";
      m.pump();
      EXPECT_EQ(treeText(*copyOf<Entity>(m, top)), want);
      EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    }
}

// Once the writer says synced, what it wrote until then holds the whole tree: the reader applies
// every byte written, and the writer drains nothing more.
TEST(SyncedMeansWholeTest, WhatTheWriterWroteWhenItTurnsSyncedHoldsTheTree) {
  for (Case const& c : cases())
    for (Pace const& p : paces) {
      SCOPED_TRACE(std::string(c.what) + ", " + p.what);
      Mirror m;
      if (p.throttled) throttle(m);
      auto const tops = c.build();
      for (auto it = tops.rbegin(); it != tops.rend(); ++it) m.writer->mount(*it);
      Entity const& top = *tops.front();
      std::string const want = treeText(top);
      auto const frames = [&] {
        return m.reader->messagesApplied() + m.reader->messagesDropped() + m.reader->messagesRefused();
      };
      auto const readAll = [&] {
        for (int i = 0; i < 20000; ++i) {
          U64 const before = frames();
          m.reader->readStep();
          if (!m.reader->wantsRead() && frames() == before) return;
        }
      };
      bool synced = m.writer->isSynced(top);
      for (int i = 0; i < 20000 && !synced; ++i) {
        readAll();
        m.writer->writeStep();
        synced = m.writer->isSynced(top);
      }
      ASSERT_TRUE(synced) << "the writer never said synced";
      // The bytes written up to live mode (which goes at the end of the step) reach the reader
      // without another step of the writer, which would drain again first.
      for (int i = 0; i < 20000 && m.writer->out()->queued() > 0; ++i) {
        std::string_view const bytes = m.writer->out()->queuedBytes();
        if (ssize_t const n = ::send(m.writer->fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL); n > 0)
          m.writer->out()->bytesTaken(std::size_t(n));
        readAll();
      }
      ASSERT_EQ(m.writer->out()->queued(), 0u) << "the socket did not take what was written";
      readAll();
      auto const copy = copyOf<Entity>(m, top);
      ASSERT_TRUE(copy) << "nothing arrived";
      EXPECT_EQ(treeText(*copy), want) << "the writer said synced before it wrote the announcement";
      m.pump();
      EXPECT_EQ(treeText(*copyOf<Entity>(m, top)), want);
    }
}

}  // namespace
