// What mirroring costs: one change of a mounted entity carried through its stream adapter, the
// wire and a socketpair to a replica in the same thread, and applied there with notification.

#include <sys/socket.h>

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <stdexcept>

namespace {

using InvRyxBench::Pair;
using InvRyxBench::require;

/// Counts the replica's notifications of the poll interval.
struct PollCounter : Inventory::UserFpga::Notifiee {
  void onPollInterval() override { ++heard; }
  U64 heard = 0;
};

/// Changes of a user FPGA's poll interval (a double), in batches of 256 between pumps.
void mirror_set(benchmark::State& state) {
  Pair pair;
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  pair.writer->mount(fpga);
  pair.pump();
  auto copy = Miv::ptr_cast<Inventory::UserFpga>(pair.replica->entity("Inventory::UserFpga", "fpga0"));
  require(copy != nullptr, "the user FPGA did not arrive");
  Miv::Ptr<PollCounter> counter = new PollCounter;
  counter->notifierIs(copy);
  counter->isRegisteredNotifieeIs(true);

  constexpr int kBatch = 256;
  double value = 0;
  U64 const bytesBefore = pair.writer->out()->messages();
  std::size_t wire = 0;
  while (state.KeepRunningBatch(kBatch)) {
    for (int i = 0; i < kBatch; ++i) fpga->pollIntervalIs(++value);
    wire += pair.writer->out()->queued();
    pair.pump();
  }
  require(copy->pollInterval() == value, "the replica missed a change");
  require(counter->heard == static_cast<U64>(value), "a change was not notified once");
  auto const changes = static_cast<double>(state.iterations());
  state.counters["messages_per_change"] = static_cast<double>(pair.writer->out()->messages() - bytesBefore) / changes;
  state.counters["bytes_per_change"] = static_cast<double>(wire) / changes;
}

BENCHMARK(mirror_set)->Name("mirror_set");

}  // namespace
