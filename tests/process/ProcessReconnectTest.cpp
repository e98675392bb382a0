// A reader that drops its connection and connects again with the same replica converges on
// what the writer changed meanwhile: the writer's first announcement on the new connection
// sweeps the members removed meanwhile, and the reader's reactors hear each change once, but
// nothing for what stayed as it was.
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Inventory::ActiveType;

struct Absence {
  char const* what;
  std::function<void(Trees&)> apply;
};

std::vector<Absence> const absences = {
    {"members and children removed, values changed",
     [](Trees& t) {
       t.sc()->bitDel(9);
       t.fpga->resetGpoDel("io");
       t.fpga->statusBlock()->statusGpoDel("fault");
       t.rg()->bitDel(4);
       t.fpga->scratchBlockDel();
       t.fpga->errorBlock()->errorResetIs(nullptr);
       t.fpga->pollIntervalIs(1.25);
       t.sc()->bit(5)->activeTypeIs(ActiveType::activeHigh);
     }},
    {"a whole block removed, one added, children replaced",
     [](Trees& t) {
       auto rg2 = t.bogon->dummyRegisterGpoBlockIs("rg2", 0x210);
       rg2->bitIs(7)->activeTypeIs(ActiveType::activeLow);
       t.fpga->pcieAccessGpoIs(rg2->bit(7));
       t.fpga->programmingBlockIs("prog2", 0x30)->programmingDoneIs(rg2->bit(7));
       t.fpga->statusBlockDel();
       t.fpga->errorBlockDel();
       t.bogon->dummyRegisterGpoBlockDel("rg");
       t.sc()->bitIs(20);
       t.fpga->resetGpoIs("spare", t.sc()->bit(20));
     }},
    {"nothing changed", [](Trees&) {}},
};

class ProcessReconnectTest : public ::testing::TestWithParam<U32> {};

TEST_P(ProcessReconnectTest, ReaderConvergesAfterEachReconnect) {
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  writer.trees.build();
  auto const built = writer.heard();
  ReaderProcess reader(path);
  Miv::ConnectionOptions options;
  options.window = GetParam();
  auto connect = [&] {
    reader.expectOk("connect 0 0 writer");
    return writer.accept(options);
  };
  auto check = [&](std::vector<std::string> const& expected) {
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(lines(r.dump), lines(writer.trees.dump()));
    EXPECT_EQ(r.heard, expected);
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(r.sent, 0u) << "the reader wrote back";
  };
  ASSERT_TRUE(connect());
  check(built);
  for (Absence const& a : absences) {
    SCOPED_TRACE(a.what);
    reader.expectOk("drop");
    ASSERT_TRUE(writer.waitClosed());
    a.apply(writer.trees);
    auto const meanwhile = writer.heard();
    ASSERT_TRUE(connect());
    check(meanwhile);
  }
  // The new connection carries live changes as the first did.
  writer.trees.fpga->pollIntervalIs(3);
  writer.trees.sc()->bitDel(0);
  writer.trees.fpga->resetGpoDel("core");
  check(writer.heard());
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProcessReconnectTest, ::testing::Values(0u, 1u),
                         [](auto const& info) { return info.param == 0 ? std::string("Default") : std::to_string(info.param) + "Bytes"; });

}  // namespace
