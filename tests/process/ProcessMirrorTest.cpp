// A writer and a reader in two processes over a Unix-domain socket: after each quiet point the
// reader's replica dumps as the writer's trees, its reactors heard each change the writer's
// heard, once, and nothing travelled back.
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Inventory::ActiveType;

/// One step of the writer. Within a step no attribute (and no member) changes twice, so that
/// every change the writer's reactors hear is one the reader must apply and hear once, whether
/// it travelled at once or was deferred and drained as it then was.
struct Step {
  char const* what;
  std::function<void(Trees&)> apply;
};

std::vector<Step> const steps = {
    {"values, members and references",
     [](Trees& t) {
       t.fpga->pollIntervalIs(2.5);
       t.sc()->bitDel(1);
       t.sc()->bitIs(12)->activeTypeIs(ActiveType::activeLow);
       t.sc()->bit(5)->activeTypeIs(ActiveType::activeHigh);
       t.fpga->resetGpoIs("aux", t.sc()->bit(12));
       t.fpga->resetGpoDel("core");
       t.fpga->resetGpoIs("io", t.sc()->bit(0));
       t.fpga->statusBlock()->statusGpoIs("busy", t.rg()->bit(2));
       t.fpga->statusBlock()->statusGpoDel("fault");
     }},
    {"a block removed, another added, the references moved to it, children replaced",
     [](Trees& t) {
       auto rg2 = t.bogon->dummyRegisterGpoBlockIs("rg2", 0x210);
       for (U32 b : {7u, 8u}) rg2->bitIs(b);
       t.fpga->pcieAccessGpoIs(rg2->bit(7));
       t.fpga->errorBlockIs("err2")->errorResetIs(rg2->bit(8));
       t.fpga->programmingBlockIs("prog", 0x34)->programmingDoneIs(rg2->bit(8));
       auto status = t.fpga->statusBlockIs("status2", 0x54);
       status->statusGpoIs("ready", rg2->bit(7));
       t.fpga->scratchBlockIs("scratch", 0x70);
       t.bogon->dummyRegisterGpoBlockDel("rg");
     }},
    {"removals, and a name removed earlier made again",
     [](Trees& t) {
       auto rg = t.bogon->dummyRegisterGpoBlockIs("rg", 0x200);
       rg->bitIs(3)->activeTypeIs(ActiveType::activeLow);
       t.sc()->bitIs(1);
       t.fpga->resetGpoIs("core", t.sc()->bit(1));
       t.fpga->errorBlock()->errorResetIs(rg->bit(3));
       t.fpga->revisionBlockDel();
       t.fpga->scratchBlockDel();
       t.rg("rg2")->bitDel(8);
       t.fpga->programmingBlock()->programmingDoneIs(nullptr);
     }},
    {"blocks made again under their old names",
     [](Trees& t) {
       t.fpga->revisionBlockIs("rev", 0x60);
       t.fpga->scratchBlockIs("scratch", 0x40);
       t.fpga->statusBlockIs("status", 0x50)->statusGpoIs("ready", t.rg()->bit(3));
       t.fpga->pcieAccessGpoIs(t.rg()->bit(3));
       t.bogon->dummyRegisterGpoBlockDel("rg2");
       t.fpga->pollIntervalIs(9);
     }},
    {"a member removed and made again under the same key",
     [](Trees& t) {
       // The reader must end with a new bit, not keep the old one: two callbacks on both sides,
       // and the reference moves to the new bit (a removed bit's name is empty in the dump).
       t.sc()->bitDel(12);
       t.sc()->bitIs(12)->activeTypeIs(ActiveType::activeLow);
       t.fpga->resetGpoIs("aux", t.sc()->bit(12));
     }},
};

class ProcessMirrorTest : public ::testing::TestWithParam<U32> {};

TEST_P(ProcessMirrorTest, ReaderFollowsEveryStepAndHearsEachChangeOnce) {
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  writer.trees.build();
  auto const built = writer.heard();
  ReaderProcess reader(path);
  reader.expectOk("connect 0 0 writer");
  Miv::ConnectionOptions options;
  options.window = GetParam();
  options.peerName = "reader";
  ASSERT_TRUE(writer.accept(options));

  U64 deferredSteps = 0;
  auto check = [&](char const* what, std::vector<std::string> const& expected) {
    SCOPED_TRACE(what);
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(lines(r.dump), lines(writer.trees.dump()));
    EXPECT_EQ(r.heard, expected);
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(r.sent, 0u) << "the reader wrote back";
    EXPECT_EQ(writer.conn->messagesApplied() + writer.conn->messagesRefused(), 0u) << writer.conn->lastError();
  };
  // The first announcement: the reader hears each attribute the writer's build set, once.
  check("the first announcement", built);
  for (Step const& s : steps) {
    s.apply(writer.trees);
    deferredSteps += writer.conn->out()->drained() ? 0 : 1;
    check(s.what, writer.heard());
  }
  if (GetParam() != 0 && GetParam() <= 16) {
    EXPECT_GT(deferredSteps, 0u) << "no change waited for the drain";
  }
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProcessMirrorTest, ::testing::Values(0u, 16u, 1u),
                         [](auto const& info) { return info.param == 0 ? std::string("Default") : std::to_string(info.param) + "Bytes"; });

}  // namespace
