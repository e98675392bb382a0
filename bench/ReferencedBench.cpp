// What a reader pays for entities announced for references, beside what it pays for top entities.
//   referenced_entities: a controller with N LED blocks, each naming by its object an owner-less
//     register output of bit 15 (N entities of equal type and parameters, each announced on its
//     own with word 153 and released by nothing while the pass runs);
//   top_entities: N user FPGAs of distinct names, each mounted.
// The writer mounts everything before timing; the bytes are then fed to the reader as fast as it
// takes them, through a socketpair in this thread. The reported time is the reader's alone (the
// sum of its readStep calls), per referenced entity or per top entity; max_step_us is the longest
// single readStep (each applies at most ByteConnection::defaultMessagesPerStep messages), steps
// their number. One pass per size (2,000, 5,000 and 20,000): a reader whose cost per record
// grows with what it keeps shows it as a time per record that grows with N.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/root/PciRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

using InvRyxBench::Pair;
using InvRyxBench::require;

using Clock = std::chrono::steady_clock;

/// The reader's time, step by step.
struct Steps {
  double total = 0;  ///< seconds
  double longest = 0;
  U64 count = 0;

  bool timed(Miv::ByteConnection& reader) {
    auto const start = Clock::now();
    bool const open = reader.readStep();
    double const s = std::chrono::duration<double>(Clock::now() - start).count();
    total += s;
    longest = std::max(longest, s);
    ++count;
    return open;
  }
};

/// Like Pair::pump, with each of the reader's steps timed.
void pumpTimed(Pair& p, Steps& steps) {
  while (p.writer->wantsWrite() || !p.writer->out()->drained()) {
    p.writer->writeStep();
    require(steps.timed(*p.reader), "the reader closed");
  }
  while (steps.timed(*p.reader) && p.reader->wantsRead()) {
  }
}

void report(benchmark::State& state, Steps const& steps, U32 n, double wall) {
  state.SetIterationTime(steps.total);
  state.counters["ns_per_record"] = steps.total * 1e9 / n;
  state.counters["max_step_us"] = steps.longest * 1e6;
  state.counters["steps"] = static_cast<double>(steps.count);
  state.counters["wall_ms"] = wall * 1e3;
}

void referenced_entities(benchmark::State& state) {
  auto const n = static_cast<U32>(state.range(0));
  for (auto _ : state) {
    Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
    for (U32 i = 0; i < n; ++i)
      root->ledBlockIs(Miv::Name("led-" + std::to_string(i)), i + 1, Units::Meters(0), Units::Meters(0))
          ->objectIs(Miv::Ptr<Miv::Entity>(new Inventory::RegisterGpo(15)));
    auto pair = std::make_unique<Pair>();
    pair->writer->mount(root);
    Steps steps;
    auto const start = Clock::now();
    pumpTimed(*pair, steps);
    double const wall = std::chrono::duration<double>(Clock::now() - start).count();

    require(pair->reader->messagesRefused() == 0, "the replica refused a message");
    auto const copy = Miv::ptr_cast<Inventory::PciRyx>(pair->replica->entity("Inventory::PciRyx", "ryx0"));
    require(copy != nullptr, "the controller did not arrive");
    require(copy->ledBlocks().members() == n, "the replica has another number of LED blocks");
    for (U32 i = 0; i < n; i += std::max<U32>(1, n / 100)) {
      Miv::Ptr<Inventory::LedBlock> const b = copy->ledBlock(Miv::Name("led-" + std::to_string(i)));
      require(b != nullptr, "an LED block did not arrive");
      auto const gpo = Miv::ptr_cast<Inventory::RegisterGpo>(b->object());
      require(gpo != nullptr && !gpo->parent(), "an LED block names no owner-less register output");
    }
    report(state, steps, n, wall);
  }
}

void top_entities(benchmark::State& state) {
  auto const n = static_cast<U32>(state.range(0));
  for (auto _ : state) {
    auto pair = std::make_unique<Pair>();
    for (U32 i = 0; i < n; ++i)
      pair->writer->mount(Miv::Ptr<Miv::Entity>(new Inventory::UserFpga(Miv::Name("fpga-" + std::to_string(i)))));
    Steps steps;
    auto const start = Clock::now();
    pumpTimed(*pair, steps);
    double const wall = std::chrono::duration<double>(Clock::now() - start).count();

    require(pair->reader->messagesRefused() == 0, "the replica refused a message");
    require(pair->replica->entities().size() == n, "the replica has another number of top entities");
    for (U32 i = 0; i < n; i += std::max<U32>(1, n / 100))
      require(pair->replica->entity("Inventory::UserFpga", Miv::String8("fpga-" + std::to_string(i))) != nullptr,
              "a user FPGA did not arrive");
    report(state, steps, n, wall);
  }
}

/// The sizes both cases run, each once: the reader's time is what counts.
void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(2'000)->Arg(5'000)->Arg(20'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(referenced_entities)->Name("referenced_entities")->Apply(sizes);
BENCHMARK(top_entities)->Name("top_entities")->Apply(sizes);

}  // namespace
