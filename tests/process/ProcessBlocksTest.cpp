// The controller blocks between two processes: one of every block type (examples/SampleBlocks.h)
// mounted as an orphan beside the FPGA-side trees, the blocks that own children (interrupt bits, reset reasons,
// transmit ports, FPGAs to program, a transceiver controller) carrying them as their trees,
// their references pointing into the trees and into one another. Every logged attribute and
// collection changes step by step; at each quiet point the reader's replica, walked through the
// public getters, equals the writer's, with a send window large enough for everything, with a
// one-byte window under which nearly every change is deferred and drained, and across a
// disconnect and reconnect in the middle.
#include <SampleBlocks.h>
#include <process/BlocksDump.h>
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using InvRyxSample::Blocks;

std::vector<Blocks::Step> const steps = Blocks::steps();

struct Variant {
  char const* name;
  U32 window;      ///< 0: the default, large enough for everything
  bool reconnect;  ///< the reader drops before the middle step and connects again after it
};

class ProcessBlocksTest : public ::testing::TestWithParam<Variant> {};

TEST_P(ProcessBlocksTest, ReaderEqualsWriterAtEveryQuietPoint) {
  Variant const run = GetParam();
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  writer.trees.build();
  Blocks blocks;
  blocks.build(writer.trees.sc(), writer.trees.rg());
  writer.mounts = blocks.all();
  ReaderProcess reader(path);
  Miv::ConnectionOptions options;
  options.window = run.window;
  auto connect = [&] {
    reader.expectOk("connect 0 0 writer");
    return writer.accept(options);
  };
  auto check = [&](char const* what) {
    SCOPED_TRACE(what);
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(lines(r.blocks), lines(blocksDump(writer.mounts, writer.tops())));
    EXPECT_EQ(lines(r.dump), lines(writer.trees.dump()));
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(r.sent, 0u) << "the reader wrote back";
  };
  ASSERT_TRUE(connect());
  check("the first announcement");
  U64 liveSteps = 0;
  U64 deferredSteps = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    bool const away = run.reconnect && i == steps.size() / 2;
    if (away) {
      reader.expectOk("drop");
      ASSERT_TRUE(writer.waitClosed());
    }
    steps[i].run(blocks);
    if (away) {
      ASSERT_TRUE(connect());
    } else {
      ++liveSteps;
      deferredSteps += writer.conn->out()->drained() ? 0 : 1;
    }
    check(steps[i].what);
  }
  if (run.window == 1) {
    EXPECT_EQ(deferredSteps, liveSteps) << "a step went out without waiting for the drain";
  }
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProcessBlocksTest,
                         ::testing::Values(Variant{"LargeWindow", 0, false}, Variant{"OneByteWindow", 1, false},
                                           Variant{"Reconnect", 0, true}, Variant{"ReconnectOneByteWindow", 1, true}),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
