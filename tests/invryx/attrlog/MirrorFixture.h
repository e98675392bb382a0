#pragma once
// A writer and a reader joined by a socketpair in this process, pumped by hand: the quickest
// way to watch one change travel. The two-process tests join real processes the same way.
#include <sys/socket.h>

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>

namespace InvRyxTest {

struct Mirror {
  /// `kept`: the replica of an earlier connection, for a reader that connects again.
  explicit Mirror(Miv::ConnectionOptions writerOptions = {}, Miv::ConnectionOptions readerOptions = {},
                  Miv::Ptr<Miv::NboAttrLog::Replica> kept = nullptr) {
    if (kept) replica = kept;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    writer = new Miv::ByteConnection(fds[0], writerOptions);
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader = new Miv::ByteConnection(fds[1], readerOptions, replica);
    reader->out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
  }

  /// Moves bytes both ways until neither side has anything left to send or apply.
  void pump(int rounds = 1000) {
    for (int i = 0; i < rounds; ++i) {
      bool const busy = writer->wantsWrite() || reader->wantsWrite() || !writer->out()->drained() ||
                        writer->wantsRead() || reader->wantsRead();
      writer->writeStep();
      reader->readStep();
      reader->writeStep();
      writer->readStep();
      if (!busy && !writer->wantsWrite() && !reader->wantsWrite() && writer->out()->drained() &&
          !writer->wantsRead() && !reader->wantsRead())
        return;
    }
  }

  template <class T>
  Miv::Ptr<T> received(char const* type, char const* name) {
    return Miv::ptr_cast<T>(replica->entity(Miv::String8(type), Miv::String8(name)));
  }

  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Miv::Ptr<Miv::ByteConnection> writer;
  Miv::Ptr<Miv::ByteConnection> reader;
};

/// The smallest socket buffers the system grants, and a window of one message: a step of the
/// writer sends a few messages only, as to a slow reader.
inline void throttle(Mirror& m) {
  int const small = 1;
  setsockopt(m.writer->fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  setsockopt(m.reader->fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  m.writer->out()->windowIs(1);
}

/// Moves bytes one step at a time until `done` holds; false when it never did.
inline bool stepUntil(Mirror& m, std::function<bool()> const& done, int rounds = 2000) {
  for (int i = 0; i < rounds; ++i) {
    if (done()) return true;
    m.reader->readStep();
    m.writer->writeStep();
  }
  return done();
}

/// The stream adapter of `e` on the output of `c`, or null.
inline Miv::Ptr<Miv::Entity::MivNboAttrLogSa> adapterOn(Miv::Entity const& e, Miv::ByteConnection const& c) {
  return const_cast<Miv::Entity&>(e).mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(c.out()));
}

/// The positions of a register GPO block's bits.
inline std::set<U32> bitsOf(Inventory::RegisterGpoBlock const& b) {
  std::set<U32> bits;
  for (auto it = b.bits().iteratorConst(); it; ++it) bits.insert(it->bitpos());
  return bits;
}

/// A weak reactor: it tells whether its entity still lives, and holds no reference on it.
inline Miv::Ptr<Miv::Entity::NotifieeConst> watch(Miv::Entity const& e) {
  Miv::Ptr<Miv::Entity::NotifieeConst> w = new Miv::Entity::NotifieeConst;
  w->isWeakReferenceIs(true);
  w->notifierIs(Miv::Ptr<Miv::PtrInterface const>(&e));
  w->isRegisteredNotifieeIs(true);
  return w;
}

}  // namespace InvRyxTest
