// What sending a whole controller costs: a root with 10,000 LED blocks, each with its offset, its
// position and its capability, mounted on a writer, sent whole (the first full announcement and
// its drain) through a socketpair and applied to an empty reader, all in this thread. The
// reported time is for one LED block; the writer's controller is made before timing, and each
// pass's connections and replica are made and dropped outside it. full_sync_memory counts what
// each side holds per LED block after such a sync, from 1,000 to 100,000 LED blocks.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "Allocations.h"
#include "MirrorPair.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

using InvRyxBench::AllocationCount;
using InvRyxBench::Pair;
using InvRyxBench::require;

using Inventory::LedBlock;
using Inventory::LedCapability;
using Inventory::PciRyx;

constexpr U32 kLeds = 10'000;

Miv::Name ledName(U32 i) { return Miv::Name("led-" + std::to_string(i)); }

/// What LED block `i` holds: offset, position and capability.
struct Led {
  U32 offset;
  double posX;
  double posY;
  LedCapability capability;
};
Led ledOf(U32 i) { return {i + 1, i + 0.5, i + 1.5, LedCapability(true, 1 + i % 4)}; }

Miv::Ptr<PciRyx> controllerWith(U32 leds) {
  Miv::Ptr<PciRyx> root = new PciRyx(Miv::Name("ryx0"));
  for (U32 i = 0; i < leds; ++i) {
    Led const l = ledOf(i);
    root->ledBlockIs(ledName(i), l.offset, Units::Meters(l.posX), Units::Meters(l.posY))->capabilityIs(l.capability);
  }
  return root;
}

/// Every LED block of the writer is in the replica with its parameters and capability, and
/// nothing else is.
void requireSameLeds(PciRyx const& copy, U32 leds) {
  require(copy.ledBlocks().members() == leds, "the replica has another number of LED blocks");
  for (U32 i = 0; i < leds; ++i) {
    Miv::Ptr<LedBlock> const b = copy.ledBlock(ledName(i));
    require(b != nullptr, "an LED block did not arrive");
    Led const l = ledOf(i);
    require(b->offset() == l.offset && b->posX().value() == l.posX && b->posY().value() == l.posY,
            "an LED block arrived with other parameters");
    require(b->capability() == l.capability, "an LED block arrived with another capability");
  }
}

void full_sync(benchmark::State& state) {
  Miv::Ptr<PciRyx> const root = controllerWith(kLeds);
  std::unique_ptr<Pair> pair;
  double wire = 0;
  double messages = 0;

  while (state.KeepRunningBatch(kLeds)) {
    state.PauseTiming();
    pair.reset();
    pair = std::make_unique<Pair>();
    state.ResumeTiming();
    pair->writer->mount(root);
    pair->pump();
    wire = static_cast<double>(pair->writer->out()->bytesSent());
    messages = static_cast<double>(pair->writer->out()->messages());
  }
  state.counters["wire_bytes"] = wire / kLeds;
  state.counters["messages"] = messages / kLeds;

  require(pair->reader->messagesRefused() == 0, "the replica refused a message");
  auto const copy = Miv::ptr_cast<PciRyx>(pair->replica->entity("Inventory::PciRyx", "ryx0"));
  require(copy != nullptr, "the controller did not arrive");
  requireSameLeds(*copy, kLeds);
}

BENCHMARK(full_sync)->Name("full_sync")->Unit(benchmark::kNanosecond);

/// One sync of `leds` LED blocks, its memory counted by the allocator (live bytes and blocks:
/// allocated less freed): the writer's controller as made, what the writer holds more once it has sent it
/// whole (stream adapters, output buffer), and what the reader holds (the replica, its adapters
/// and its input buffer), which is what its release frees. Each per LED block; the time is the
/// sync's, per LED block, of this one pass.
void full_sync_memory(benchmark::State& state) {
  auto const leds = static_cast<U32>(state.range(0));
  double model = 0, writer = 0, reader = 0, writerBlocks = 0, readerBlocks = 0, allocations = 0, nanoseconds = 0;
  for (auto _ : state) {
    Miv::Ptr<PciRyx> root;
    {
      AllocationCount count;
      root = controllerWith(leds);
      model = static_cast<double>(count.liveBytes());
    }
    auto pair = std::make_unique<Pair>();
    AllocationCount count;
    auto const start = std::chrono::steady_clock::now();
    pair->writer->mount(root);
    pair->pump();
    nanoseconds = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    auto const synced = static_cast<double>(count.liveBytes());
    auto const syncedBlocks = static_cast<double>(count.liveBlocks());
    allocations = static_cast<double>(count.calls());
    require(pair->reader->messagesRefused() == 0, "the replica refused a message");
    {
      auto const copy = Miv::ptr_cast<PciRyx>(pair->replica->entity("Inventory::PciRyx", "ryx0"));
      require(copy != nullptr, "the controller did not arrive");
      requireSameLeds(*copy, leds);
    }
    pair->reader = nullptr;
    pair->replica = nullptr;
    reader = synced - static_cast<double>(count.liveBytes());
    writer = synced - reader;
    readerBlocks = syncedBlocks - static_cast<double>(count.liveBlocks());
    writerBlocks = syncedBlocks - readerBlocks;
  }
  state.counters["writer_model_bytes"] = model / leds;
  state.counters["writer_log_bytes"] = writer / leds;
  state.counters["reader_bytes"] = reader / leds;
  state.counters["writer_log_blocks"] = writerBlocks / leds;
  state.counters["reader_blocks"] = readerBlocks / leds;
  state.counters["allocations_synced"] = allocations / leds;
  state.counters["ns_per_member"] = nanoseconds / leds;
}

BENCHMARK(full_sync_memory)
    ->Name("full_sync_memory")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
