// What a stream of small changes costs end to end: 10,000 satellite accesses mounted on a
// writer, a million changes of their U32 registers from a fixed seed, each written through the
// writer's setter, carried by its stream adapter, the wire and a socketpair to a replica in the
// same thread, and applied there through the replica's setters with notification. The reported
// time is for one change.

#include <sys/socket.h>

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using InvRyxBench::Pair;
using InvRyxBench::require;

using Inventory::SatelliteAccess;

constexpr U32 kBlocks = 10'000;
constexpr U32 kRegisters = 3;  // pageReg, pageOffsetReg, mask
constexpr U32 kUpdates = 1'000'000;

struct Update {
  U32 block;  ///< 0 to kBlocks - 1
  U32 reg;    ///< 0 to kRegisters - 1
  U32 value;
};

/// Three draws per change from a Mersenne twister seeded with 1: the block, the register, the value.
std::vector<Update> randomUpdates() {
  std::mt19937 engine(1);
  auto const next = [&engine] { return static_cast<U32>(engine()); };
  std::vector<Update> updates(kUpdates);
  for (Update& u : updates) {
    U32 const block = next() % kBlocks;
    U32 const reg = next() % kRegisters;
    u = {block, reg, next()};
  }
  return updates;
}

void set(SatelliteAccess& block, U32 reg, U32 value) {
  switch (reg) {
    case 0:
      block.pageRegIs(value);
      break;
    case 1:
      block.pageOffsetRegIs(value);
      break;
    default:
      block.maskIs(value);
      break;
  }
}

U32 get(SatelliteAccess const& block, U32 reg) {
  switch (reg) {
    case 0:
      return block.pageReg();
    case 1:
      return block.pageOffsetReg();
    default:
      return block.mask();
  }
}

/// Counts what the replica's reactors hear, all blocks together.
struct Heard : SatelliteAccess::Notifiee {
  explicit Heard(U64& count) : count(count) {}
  void onPageReg() override { ++count; }
  void onPageOffsetReg() override { ++count; }
  void onMask() override { ++count; }
  U64& count;
};

void update_stream(benchmark::State& state) {
  static std::vector<Update> const updates = randomUpdates();
  Pair pair;
  std::vector<Miv::Ptr<SatelliteAccess>> blocks;
  for (U32 i = 0; i < kBlocks; ++i) {
    blocks.push_back(new SatelliteAccess(Miv::Name("satellite-" + std::to_string(i))));
    pair.writer->mount(blocks.back());
    if (!pair.writer->out()->hasSufficientBuffer()) pair.pump();
  }
  pair.pump();
  U64 heard = 0;
  std::vector<Miv::Ptr<SatelliteAccess>> copies;
  std::vector<Miv::Ptr<Heard>> reactors;
  for (auto const& b : blocks) {
    copies.push_back(
        Miv::ptr_cast<SatelliteAccess>(pair.replica->entity("Inventory::SatelliteAccess", Miv::String8(b->name()))));
    require(copies.back() != nullptr, "a block did not arrive");
    reactors.push_back(new Heard(heard));
    reactors.back()->notifierIs(copies.back());
    reactors.back()->isRegisteredNotifieeIs(true);
  }

  // Every change goes out as its own message: the bytes are carried before the output's window
  // fills, so no change waits to be drained and none is folded into a later one.
  Miv::NboAttrLog::Out const& out = *pair.writer->out();
  U64 const messagesBefore = out.messages();
  double wire = 0;
  U64 passes = 0;
  while (state.KeepRunningBatch(kUpdates)) {
    for (Update const& u : updates) {
      set(*blocks[u.block], u.reg, u.value);
      if (!out.hasSufficientBuffer()) {
        wire += static_cast<double>(out.queued());
        pair.pump();
      }
    }
    wire += static_cast<double>(out.queued());
    pair.pump();
    ++passes;
  }

  // What the writer and the replica must hold, and how many changes were real (a value set
  // again is no change, and neither sends nor notifies).
  std::vector<std::array<U32, kRegisters>> expected(kBlocks);
  U64 changes = 0;
  for (U64 p = 0; p < passes; ++p) {
    for (Update const& u : updates) {
      U32& slot = expected[u.block][u.reg];
      changes += slot != u.value ? 1 : 0;
      slot = u.value;
    }
  }
  require(pair.reader->messagesRefused() == 0, "the replica refused a message");
  for (U32 i = 0; i < kBlocks; ++i) {
    for (U32 r = 0; r < kRegisters; ++r) {
      require(get(*blocks[i], r) == expected[i][r], "the writer lost a change");
      require(get(*copies[i], r) == expected[i][r], "the replica diverged");
    }
  }
  require(out.messages() - messagesBefore == changes, "a change was not sent as its own message");
  require(heard == changes, "a change was not notified once");
  auto const n = static_cast<double>(state.iterations());
  state.counters["wire_bytes"] = wire / n;
}

BENCHMARK(update_stream)->Name("update_stream")->Unit(benchmark::kNanosecond);

}  // namespace
