// A whole controller between two processes while one of its references names a register output
// that left its block: the controller's card-present entry of slot 7 names bit 15 of its
// register block, and the block then loses the bit. The reader connected before keeps matching;
// a reader that connects afterwards, with a new replica or with the one it kept, gets the entry
// (the one it kept hears it move once, to the new connection's copy of the bit) and its first
// announcement ends (live mode, nothing left waiting on the writer); the writer
// letting go of the bit, and making it again, travel too.
#include <ControllerDump.h>
#include <SampleController.h>
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Inventory::RegisterGpo;

Fru::SlotId const slot(7);
U32 const bit = 15;

class ProcessReferencedTargetTest : public ::testing::TestWithParam<U32> {};

TEST_P(ProcessReferencedTargetTest, AReferenceToARemovedBitReachesEveryReaderAndTheFirstSyncEnds) {
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  InvRyxSample::Sample sample;
  Inventory::PciRyx& r = *sample.root;
  auto block = [&] { return r.registerGpoBlock(Miv::Name("regGpo")); };
  r.cardPresentGpoIs(slot, block()->bitIs(bit));
  writer.mountTrees = false;
  writer.mounts = sample.tops();
  writer.recorder.watch(sample.root.ptr());
  writer.recorder.watch(block().ptr());  // built before the recorder watched the controller
  writer.heard();
  ReaderProcess reader(path);
  Miv::ConnectionOptions options;
  options.window = GetParam();
  auto connect = [&] {
    reader.expectOk("connect 0 0 writer");
    return writer.accept(options);
  };
  // The reader holds the writer's controller, refused nothing, wrote nothing back, and its
  // reactors heard what `expected` says; the writer's first announcements all ended.
  auto check = [&](char const* what, std::vector<std::string> const& expected) {
    SCOPED_TRACE(what);
    Report const rep = writer.quietPoint(reader);
    EXPECT_EQ(lines(rep.controller), lines(InvRyxDump::dump(r)));
    EXPECT_EQ(rep.heard, expected);
    EXPECT_EQ(rep.refused, 0u) << rep.lastError;
    EXPECT_EQ(rep.sent, 0u) << "the reader wrote back";
    EXPECT_EQ(writer.conn->out()->waiting(), 0u);
    EXPECT_EQ(writer.conn->out()->firstPasses(), 0u) << "a first announcement did not reach live mode";
    EXPECT_EQ(writer.conn->messagesRefused(), 0u) << writer.conn->lastError();
  };

  ASSERT_TRUE(connect());
  Report const first = writer.quietPoint(reader);
  EXPECT_EQ(lines(first.controller), lines(InvRyxDump::dump(r)));

  // The bit leaves its block; the entry stays. The reader connected before keeps matching.
  Miv::Ptr<RegisterGpo> gone = block()->bit(bit);
  block()->bitDel(bit);
  ASSERT_EQ(r.cardPresentGpo(slot), gone);
  ASSERT_FALSE(gone->parent());
  check("the reader connected before", writer.heard());

  // A reader with a new replica: its reactors hear the whole controller arrive, so only what
  // it holds is compared.
  reader.expectOk("reset");
  ASSERT_TRUE(writer.waitClosed());
  ASSERT_TRUE(connect());
  {
    SCOPED_TRACE("a reader that connects afterwards");
    Report const rep = writer.quietPoint(reader);
    EXPECT_EQ(lines(rep.controller), lines(InvRyxDump::dump(r)));
    InvRyxDump::Dump mine({}, &r);
    mine.show("controller", r);
    EXPECT_NE(rep.controller.find("cardPresentGpo[7] -> " + mine.name(gone.ptr()) + "\n"), std::string::npos)
        << rep.controller;
    EXPECT_EQ(rep.refused, 0u) << rep.lastError;
    EXPECT_EQ(writer.conn->out()->waiting(), 0u);
    EXPECT_EQ(writer.conn->out()->firstPasses(), 0u);
  }
  // Live mode carries the next changes.
  r.romOffsetIs(r.romOffset() + 1);
  check("a live change after the first announcement", writer.heard());

  // The same reader again, with the replica it kept: nothing changed, but the bit that no tree
  // holds comes as a new copy, held by its binding on the new connection, so the entry that names
  // it moves once.
  reader.expectOk("drop");
  ASSERT_TRUE(writer.waitClosed());
  ASSERT_TRUE(connect());
  check("a reader that reconnects with its replica",
        {"'ryx0' cardPresentGpo[7]: -> " + Recorder::namer(writer.tops())(gone.ptr())});

  // The writer lets go of the bit, then makes it again in its block.
  Miv::Ptr<Miv::Entity::NotifieeConst> alive = new Miv::Entity::NotifieeConst;
  alive->isWeakReferenceIs(true);
  alive->notifierIs(Miv::Ptr<Miv::PtrInterface const>(gone.ptr()));
  gone = nullptr;
  r.cardPresentGpoDel(slot);
  EXPECT_FALSE(alive->mivNotifier());
  check("the entry removed, the bit gone", writer.heard());
  r.cardPresentGpoIs(slot, block()->bitIs(bit));
  check("the bit made again and named", writer.heard());
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProcessReferencedTargetTest, ::testing::Values(0u, 1u),
                         [](auto const& info) { return info.param == 0 ? std::string("Default") : std::to_string(info.param) + "Bytes"; });

}  // namespace
