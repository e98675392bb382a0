#pragma once
// A writer and a reader joined by a socketpair in this process, pumped by hand: the quickest
// way to watch one change travel. The two-process tests join real processes the same way.
#include <sys/socket.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>
#include <pattern/attrlog/Rows.h>

namespace InvRyxTest {

/// A connection whose reader checks each release it applies: no copy of its replica (the tops'
/// trees it serves, and the copies bound on it that those name) still holds the released copy as
/// a child or names it by a reference, as the writer let go of its entity only after those went.
/// A step applies its messages one at a time, as many as the options' messagesPerStep, and checks
/// after each that let go of a binding while the connection stays open.
class CheckedConnection : public Miv::ByteConnection {
 public:
  /// `checks` false: a plain connection (the writer's end).
  CheckedConnection(int fd, Miv::ConnectionOptions o, Miv::Ptr<Miv::NboAttrLog::Replica> r, bool checks)
      : ByteConnection(fd, checks ? oneAtATime(o) : o, std::move(r)),
        perStep_(!checks             ? 0
                 : o.messagesPerStep ? o.messagesPerStep
                                     : defaultMessagesPerStep) {}
  bool readStep() {
    if (perStep_ == 0) return ByteConnection::readStep();
    Miv::Ptr<CheckedConnection> const self(this);
    bool open = true;
    for (U32 i = 0; i < perStep_ && open; ++i) {
      U64 const before = messagesApplied() + messagesDropped() + messagesRefused();
      std::size_t const bound = demuxer() ? demuxer()->reactors() : 0;
      open = ByteConnection::readStep();
      if (open && demuxer() && demuxer()->reactors() < bound) {
        ++lettingGo_;
        checkReleases();
      }
      if (messagesApplied() + messagesDropped() + messagesRefused() == before && !wantsRead()) break;
    }
    return open && isOpen();
  }
  /// The steps whose messages let go of a binding while the connection stayed open (each at least
  /// one of the peer's releases, where nothing else closes a binding).
  U64 bindingsLetGo() const noexcept { return lettingGo_; }

 private:
  using Log = Pattern::AttrLog::TypeLog;
  static Miv::ConnectionOptions oneAtATime(Miv::ConnectionOptions o) {
    o.messagesPerStep = 1;
    return o;
  }
  bool bound(Miv::Entity const& e) const {
    auto const sa = e.mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(out()));
    return sa && sa->entityIdInitialized() && demuxer()->reactor(sa->entityId()).ptr() == sa.ptr();
  }
  /// The table of `e`'s own type: the most derived of those the controller's tree reaches.
  static Log const* logOf(Miv::Entity const& e) {
    static std::vector<Log const*> const logs = [] {
      std::vector<Log const*> all;
      std::function<void(Log const*)> add = [&](Log const* l) {
        if (!l || std::find(all.begin(), all.end(), l) != all.end()) return;
        all.push_back(l);
        add(l->baseLog());
        for (auto const& row : l->rows)
          if (row.memberLog) add(row.memberLog());
      };
      add(Inventory::PciRyx::MivNboAttrLogSa::mivLog());
      return all;
    }();
    static std::unordered_map<std::type_index, Log const*> known;
    auto const [it, fresh] = known.try_emplace(typeid(e), nullptr);
    if (!fresh) return it->second;
    auto const depth = [](Log const* l) {
      int d = 0;
      for (; l; l = l->baseLog()) ++d;
      return d;
    };
    for (Log const* l : logs)
      if (l->isOwnEntity(e) && (!it->second || depth(l) > depth(it->second))) it->second = l;
    return it->second;
  }
  /// `e`'s full name, or its type's for an entity without one (a bit that left its block).
  static std::string nameOf(Miv::Entity const& e) {
    std::string const name = e.fullName().str();
    return name.empty() ? "an " + e.fwkType()->fullTypeName().str() : name;
  }
  void checkReleases() {
    using Pattern::AttrLog::LogKind;
    std::vector<Miv::Ptr<Miv::Entity>> todo;
    std::unordered_map<Miv::Entity const*, bool> seen;
    // Every bound copy: the tops' trees, and the copies bound outside them.
    demuxer()->eachReactor([&](Miv::StreamAdapter& sa) {
      if (Miv::Ptr<Miv::Entity> const e = sa.mivEntity(); e && bound(*e)) todo.push_back(e);
    });
    while (!todo.empty()) {
      Miv::Ptr<Miv::Entity> const e = std::move(todo.back());
      todo.pop_back();
      if (!seen.emplace(e.ptr(), true).second) continue;
      for (Log const* log = logOf(*e); log; log = log->baseLog()) {
        for (auto const& row : log->rows) {
          bool const child = row.kind == LogKind::singleChild || row.kind == LogKind::ownedCollection;
          if (!child && row.kind != LogKind::reference && row.kind != LogKind::referenceCollection) continue;
          std::vector<Miv::Ptr<Miv::Entity>> held;
          if (row.kind == LogKind::singleChild || row.kind == LogKind::reference) {
            held.push_back(row.get(*e));
          } else {
            std::vector<Pattern::AttrLog::Key> keys;
            row.keys(*e, keys);
            for (auto const& k : keys) held.push_back(row.member(*e, k));
          }
          for (auto const& x : held) {
            if (!x) continue;
            if (!bound(*x)) {
              ADD_FAILURE() << "the reader applied the release of " << nameOf(*x) << " while " << e->fullName().str()
                            << " still " << (child ? "holds it as " : "names it by ") << row.name;
              continue;
            }
            todo.push_back(x);
          }
        }
      }
    }
  }
  U32 perStep_;
  U64 lettingGo_ = 0;
};

struct Mirror {
  /// `kept`: the replica of an earlier connection, for a reader that connects again.
  explicit Mirror(Miv::ConnectionOptions writerOptions = {}, Miv::ConnectionOptions readerOptions = {},
                  Miv::Ptr<Miv::NboAttrLog::Replica> kept = nullptr) {
    if (kept) replica = kept;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    writer = new CheckedConnection(fds[0], writerOptions, nullptr, false);
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader = new CheckedConnection(fds[1], readerOptions, replica, true);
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
      if (!busy && !writer->wantsWrite() && !reader->wantsWrite() && writer->out()->drained() && !writer->wantsRead() &&
          !reader->wantsRead())
        return;
    }
  }

  template <class T>
  Miv::Ptr<T> received(char const* type, char const* name) {
    return Miv::ptr_cast<T>(replica->entity(Miv::String8(type), Miv::String8(name)));
  }

  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Miv::Ptr<CheckedConnection> writer;
  Miv::Ptr<CheckedConnection> reader;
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
