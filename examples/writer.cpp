// The writer of a two-process mirror (examples/reader.cpp is the reader; `make demo` runs both).
// It listens, mounts its user FPGA on the connection the reader opens, changes the FPGA once the
// first announcement has gone out whole, and leaves when the reader closes. Either side may
// listen: here the writer does; examples/mirror.cpp has the reader listen instead.
#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // line by line, also into a pipe: the two take turns
  std::string const address = argc > 1 ? argv[1] : "/tmp/invryx-demo";  // a path, or "host:port"
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->pollIntervalIs(5);
  fpga->scratchBlockIs("scratch", 0x40);

  std::optional<Miv::Listener> listener;
  try {
    listener.emplace(address);
  } catch (Miv::RangeException const& e) {  // another listener serves the path, or it is no socket
    std::fprintf(stderr, "writer: %s\n", e.what());
    return 1;
  }
  Miv::PollLoop loop;
  Miv::Ptr<Miv::ByteConnection> reader;
  loop.listenerIs(&*listener, {}, nullptr, [&](Miv::Ptr<Miv::ByteConnection> const& c) {
    c->mount(fpga);  // the FPGA and its whole tree go out; its changes follow
    reader = c;
  });

  using Clock = std::chrono::steady_clock;
  auto const deadline = Clock::now() + std::chrono::seconds(10);
  auto changeAt = Clock::time_point::max();
  bool changed = false;
  while (!reader || reader->isOpen()) {  // until the reader has come and gone
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "writer: the reader did not finish in time\n");
      return 1;
    }
    loop.runOnce(20);
    if (reader && reader->isSynced(*fpga) && changeAt == Clock::time_point::max()) {
      std::printf("writer: the first announcement is out\n");
      changeAt = Clock::now() + std::chrono::milliseconds(200);  // the reader looks at its copy first
    }
    if (!changed && Clock::now() >= changeAt) {
      fpga->errorBlockIs("err");  // a change that travels at once
      changed = true;
    }
  }
  std::printf("writer: the reader closed (%s)\n", reader->closeReason().c_str());
  return changed ? 0 : 1;
}
