// How long a first announcement takes to end, live mode on both sides for every top: a controller
// of 20 register blocks of 32 bits and three user FPGAs (examples/LoadedController.h) mounted on a
// writer whose socketpair buffers are as small as the kernel makes them, with a window of 8 KiB,
// to a reader that applies 64 messages a step, all in this thread. A round turns `rate` bits, then
// moves one step on each side; the argument is the rate: 0 (nothing changes), 40 (fewer than the
// reader applies) and 100 and 400 (more). A sync that does not end within 20,000 rounds is cut
// there and counted as not synced.
//
// FirstSyncChanging turns 100 bits a round and changes the tree besides, by its argument: 1, one
// block replaced every 80 rounds, the first at round 10; 2, a block added every 5 rounds; 3, a
// 40 KB text (a voltage-rail block's description) changed every round, with messages of at most
// 1,024 bytes; 4, an LED's object moved every round to a block made that round, the block of the
// round before removed.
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
#include <string>

namespace {

using InvRyxBench::Pair;
using InvRyxBench::require;

constexpr int kCap = 20'000;

Miv::ConnectionOptions options(U32 maxMessageSize = 0) {
  Miv::ConnectionOptions o;
  o.messagesPerStep = 64;
  o.window = 8 * 1024;
  o.maxMessageSize = maxMessageSize;
  return o;
}

/// What a round changes besides the bits.
enum Load : int { valuesOnly = 0, blockReplaced = 1, blockAdded = 2, textChanged = 3, referenceMoved = 4 };

Miv::String8 text(U32 n) {
  std::string t(40 * 1024, 'a');
  for (std::size_t i = 0; i < t.size(); i += 97) t[i] = static_cast<char>('a' + (n + i) % 26);
  return Miv::String8(t);
}

void change(InvRyxSample::LoadedController& scene, Load load, U32 round) {
  using Scene = InvRyxSample::LoadedController;
  if (load == blockReplaced && round % 80 == 10) {
    U32 const b = (round / 80) % Scene::blocks;
    Miv::Name const name("rg" + std::to_string(b));
    scene.root->registerGpoBlockDel(name);
    auto const block = scene.root->registerGpoBlockIs(name, 0x100 * (b + 1));
    for (U32 i = 0; i < Scene::bitsPerBlock; ++i) scene.bits[b * Scene::bitsPerBlock + i] = block->bitIs(i);
  } else if (load == blockAdded && round % 5 == 0) {
    auto const block =
        scene.root->registerGpoBlockIs(Miv::Name("grown" + std::to_string(round / 5)), 0x10000 + 0x100 * (round / 5));
    for (U32 i = 0; i < Scene::bitsPerBlock; ++i) block->bitIs(i);
  } else if (load == textChanged) {
    scene.root->voltageRailBlock("rail")->descriptionIs(text(round));
  } else if (load == referenceMoved) {
    auto const block =
        scene.root->registerGpoBlockIs(Miv::Name("named" + std::to_string(round)), 0x20000 + 0x100 * round);
    scene.root->ledBlock("led")->objectIs(block);
    if (round > 1) scene.root->registerGpoBlockDel(Miv::Name("named" + std::to_string(round - 1)));
  }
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

void run(benchmark::State& state, U32 rate, Load load) {
  double steps = 0, synced = 0, applied = 0, passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<InvRyxSample::LoadedController>();
    if (load == textChanged) scene->root->voltageRailBlockIs("rail", 0x8000)->descriptionIs(text(0));
    if (load == referenceMoved) scene->root->ledBlockIs("led", 0x9000, Units::Meters(1), Units::Meters(2));
    auto pair = std::make_unique<Pair>(options(load == textChanged ? 1024 : 0));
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
      ++round;
      change(*scene, load, static_cast<U32>(round));
      pair->writer->writeStep();
      pair->reader->readStep();
      pair->reader->writeStep();
      pair->writer->readStep();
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

void first_sync(benchmark::State& state) { run(state, static_cast<U32>(state.range(0)), valuesOnly); }

void first_sync_changing(benchmark::State& state) { run(state, 100, static_cast<Load>(state.range(0))); }

BENCHMARK(first_sync)
    ->Name("FirstSync")
    ->ArgName("rate")
    ->Arg(0)
    ->Arg(40)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(first_sync_changing)
    ->Name("FirstSyncChanging")
    ->ArgName("load")
    ->Arg(blockReplaced)
    ->Arg(blockAdded)
    ->Arg(textChanged)
    ->Arg(referenceMoved)
    ->Unit(benchmark::kMillisecond);

}  // namespace
