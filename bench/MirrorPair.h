#pragma once
// What the benchmarks that mirror share: a writer and a reader joined by a socketpair in this
// thread, moved forward by hand, and the check that ends a case whose result is wrong.
#include <sys/socket.h>

#include <stdexcept>

#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

namespace InvRyxBench {

inline void require(bool ok, char const* failure) {
  if (!ok) throw std::runtime_error(failure);
}

/// A writer and a reader joined by a socketpair, moved forward by hand, each with `options`.
struct Pair {
  explicit Pair(Miv::ConnectionOptions const& options = {}) {
    int fds[2];
    require(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0, "socketpair");
    writer = new Miv::ByteConnection(fds[0], options);
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader = new Miv::ByteConnection(fds[1], options, replica);
    reader->out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
  }
  /// Until the writer has nothing left to send or drain, and the reader applied it all.
  void pump() {
    while (writer->wantsWrite() || !writer->out()->drained()) {
      writer->writeStep();
      reader->readStep();
    }
    while (reader->readStep() && reader->wantsRead()) {
    }
  }
  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Miv::Ptr<Miv::ByteConnection> writer;
  Miv::Ptr<Miv::ByteConnection> reader;
};

}  // namespace InvRyxBench
