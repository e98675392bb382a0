// How long a first announcement takes to end, live mode on both sides for every top: a controller
// of 20 register blocks of 32 bits and three user FPGAs (examples/LoadedController.h) mounted on a
// writer whose socketpair buffers are as small as the kernel makes them, with a window of 8 KiB,
// to a reader that applies 64 messages a step, all in this thread. A round turns `rate` bits, then
// moves one step on each side; the argument is the rate: 0 (nothing changes), 40 (fewer than the
// reader applies) and 100 and 400 (more). A sync that does not end within 20,000 rounds is cut
// there and counted as not synced.
//
// Counters: reader_steps, the rounds (the reader's steps) until every top was synced on both
// sides, or the cap; synced, the share of passes that synced; applied, the messages the reader
// applied until then. The reported time is the wall time of one pass, its connections and
// controller made outside it.

#include <sys/socket.h>

#include <benchmark/benchmark.h>

#include <LoadedController.h>
#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "MirrorPair.h"

#include <memory>

namespace {

using InvRyxBench::Pair;
using InvRyxBench::require;

constexpr int kCap = 20'000;

Miv::ConnectionOptions options() {
  Miv::ConnectionOptions o;
  o.messagesPerStep = 64;
  o.window = 8 * 1024;
  return o;
}

/// Every top of `scene` is synced on the writer, and its copy on the reader.
bool allSynced(Pair const& pair, InvRyxSample::LoadedController const& scene) {
  for (auto const& top : scene.tops()) {
    if (!pair.writer->isSynced(*top)) return false;
    auto const copy =
        pair.replica->entity(Miv::String8(top->fwkType()->fullTypeName().str()), Miv::String8(top->name().str()));
    if (!copy || !pair.reader->isSynced(*copy)) return false;
  }
  return true;
}

void first_sync(benchmark::State& state) {
  auto const rate = static_cast<U32>(state.range(0));
  double steps = 0, synced = 0, applied = 0, passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<InvRyxSample::LoadedController>();
    auto pair = std::make_unique<Pair>(options());
    for (int fd : {pair->writer->fd(), pair->reader->fd()}) {
      int const one = 1;
      ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &one, sizeof one);
      ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &one, sizeof one);
    }
    state.ResumeTiming();
    for (auto const& top : scene->tops()) pair->writer->mount(top);
    int round = 0;
    bool done = false;
    while (!done && round < kCap) {
      scene->change(rate);
      pair->writer->writeStep();
      pair->reader->readStep();
      pair->reader->writeStep();
      pair->writer->readStep();
      ++round;
      done = allSynced(*pair, *scene);
    }
    state.PauseTiming();
    require(pair->writer->isOpen() && pair->reader->isOpen(), "a side closed");
    require(pair->reader->messagesRefused() == 0, "the reader refused a message");
    steps += round;
    synced += done ? 1 : 0;
    applied += static_cast<double>(pair->reader->messagesApplied());
    ++passes;
    pair.reset();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["reader_steps"] = steps / passes;
  state.counters["synced"] = synced / passes;
  state.counters["applied"] = applied / passes;
}

BENCHMARK(first_sync)
    ->Name("FirstSync")
    ->ArgName("rate")
    ->Arg(0)
    ->Arg(40)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
