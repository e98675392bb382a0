// What sending a whole controller costs: a root with 10,000 LED blocks, each with its offset, its
// position and its capability, mounted on a writer, sent whole (the first full announcement and
// its drain) through a socketpair and applied to an empty reader, all in this thread. The
// reported time is for one LED block; the writer's controller is made before timing, and each
// pass's connections and replica are made and dropped outside it.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <memory>
#include <string>

namespace {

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

  while (state.KeepRunningBatch(kLeds)) {
    state.PauseTiming();
    pair.reset();
    pair = std::make_unique<Pair>();
    state.ResumeTiming();
    pair->writer->mount(root);
    pair->pump();
    wire = static_cast<double>(pair->writer->out()->bytesSent());
  }
  state.counters["wire_bytes"] = wire / kLeds;

  require(pair->reader->messagesRefused() == 0, "the replica refused a message");
  auto const copy = Miv::ptr_cast<PciRyx>(pair->replica->entity("Inventory::PciRyx", "ryx0"));
  require(copy != nullptr, "the controller did not arrive");
  requireSameLeds(*copy, kLeds);
}

BENCHMARK(full_sync)->Name("full_sync")->Unit(benchmark::kNanosecond);

}  // namespace
