#pragma once
// A writer and a reader joined by a socketpair in this process, pumped by hand: the quickest
// way to watch one change travel. The two-process tests join real processes the same way.
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/Out.h>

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

/// A weak reactor: it tells whether its entity still lives, and holds no reference on it.
inline Miv::Ptr<Miv::Entity::NotifieeConst> watch(Miv::Entity const& e) {
  Miv::Ptr<Miv::Entity::NotifieeConst> w = new Miv::Entity::NotifieeConst;
  w->isWeakReferenceIs(true);
  w->notifierIs(Miv::Ptr<Miv::PtrInterface const>(&e));
  w->isRegisteredNotifieeIs(true);
  return w;
}

}  // namespace InvRyxTest
