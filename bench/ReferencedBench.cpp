// What a reader pays for entities announced for references, beside what it pays for top entities.
//   referenced_entities: a controller with N LED blocks, each naming by its object an owner-less
//     register output of bit 15 (N entities of equal type and parameters, each announced on its
//     own with word 153 and released by nothing while the pass runs);
//   top_entities: N user FPGAs of distinct names, each mounted;
//   close_serving_nothing: with a replica of N such top entities, served by another connection,
//     a connection that shares the replica is opened on a socketpair, closed and released, without
//     a byte received: what a peer that connects and leaves again costs the reader.
// The writer mounts everything before timing; the bytes are then fed to the reader as fast as it
// takes them, through a socketpair in this thread. The reported time is the reader's alone (the
// sum of its readStep calls), per referenced entity or per top entity; max_step_us is the longest
// single readStep (each applies at most ByteConnection::defaultMessagesPerStep messages), steps
// their number. One pass per size (2,000, 5,000 and 20,000): a reader whose cost per record
// grows with what it keeps shows it as a time per record that grows with N. The close runs
// for replicas of 1,000, 10,000 and 100,000 top entities, each iteration timed alone
// (ns_per_close; max_close_us the longest): a close that pays for what the replica holds rather
// than for what its connection served shows it as a time that grows with N.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/root/PciRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <sys/socket.h>
#include <unistd.h>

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

/// The writer mounts `n` user FPGAs of distinct names; nothing is sent before the pair is pumped.
void mountUserFpgas(Pair& p, U32 n) {
  for (U32 i = 0; i < n; ++i)
    p.writer->mount(Miv::Ptr<Miv::Entity>(new Inventory::UserFpga(Miv::Name("fpga-" + std::to_string(i)))));
}

/// The reader applied every user FPGA that mountUserFpgas mounted.
void requireUserFpgas(Pair const& p, U32 n) {
  require(p.reader->messagesRefused() == 0, "the replica refused a message");
  require(p.replica->entities().size() == n, "the replica has another number of top entities");
  for (U32 i = 0; i < n; i += std::max<U32>(1, n / 100))
    require(p.replica->entity("Inventory::UserFpga", Miv::String8("fpga-" + std::to_string(i))) != nullptr,
            "a user FPGA did not arrive");
}

void top_entities(benchmark::State& state) {
  auto const n = static_cast<U32>(state.range(0));
  for (auto _ : state) {
    auto pair = std::make_unique<Pair>();
    mountUserFpgas(*pair, n);
    Steps steps;
    auto const start = Clock::now();
    pumpTimed(*pair, steps);
    double const wall = std::chrono::duration<double>(Clock::now() - start).count();
    requireUserFpgas(*pair, n);
    report(state, steps, n, wall);
  }
}

void close_serving_nothing(benchmark::State& state) {
  auto const n = static_cast<U32>(state.range(0));
  Pair pair;
  mountUserFpgas(pair, n);
  pair.pump();
  requireUserFpgas(pair, n);
  double total = 0;
  double longest = 0;
  for (auto _ : state) {
    int fds[2];
    require(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0, "socketpair");
    auto const start = Clock::now();
    {
      Miv::Ptr<Miv::ByteConnection> c = new Miv::ByteConnection(fds[0], {}, pair.replica);
      c->close();
    }
    double const s = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fds[1]);
    state.SetIterationTime(s);
    total += s;
    longest = std::max(longest, s);
  }
  require(pair.reader->isOpen(), "the serving connection closed");
  requireUserFpgas(pair, n);
  state.counters["ns_per_close"] = total * 1e9 / static_cast<double>(state.iterations());
  state.counters["max_close_us"] = longest * 1e6;
}

/// The sizes both cases run, each once: the reader's time is what counts.
void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(2'000)->Arg(5'000)->Arg(20'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(referenced_entities)->Name("referenced_entities")->Apply(sizes);
BENCHMARK(top_entities)->Name("top_entities")->Apply(sizes);
BENCHMARK(close_serving_nothing)
    ->Name("close_serving_nothing")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
