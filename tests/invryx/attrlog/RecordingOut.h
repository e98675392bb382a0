#pragma once
// A recording output and the connection parts around it, for tests that look at single messages.
//
// RecordingOut is an attribute-log output whose closed messages a test reads back one by one
// (from the bytes it queued, so a dropped or abandoned message is simply absent). It can be told
// to refuse the end of a message with AttrLogRecordException, as an output that lost what it had
// of a record does, and to report too little room. Link puts it beside an input and a
// demultiplexer, as a connection does, and builds received messages for the input.
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>
#include <miv/attrlog/Wire.h>

namespace InvRyxTest {

using Flag = Miv::StreamAdapter::Flag;

/// The text of the exception that `f` raises, empty when none.
template <class F>
std::string raised(F const& f) {
  try {
    f();
  } catch (std::exception const& e) {
    return e.what();
  }
  return {};
}

/// Reads a message's payload in order, in the wire's byte order.
class Payload {
 public:
  explicit Payload(std::vector<U8> const& bytes) : b_(bytes) {}
  U8 u8() { return static_cast<U8>(take(1)); }
  U16 u16() { return static_cast<U16>(take(2)); }
  U32 u32() { return static_cast<U32>(take(4)); }
  U64 u64() { return take(8); }
  double f64() {
    U64 const v = take(8);
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
  }
  std::string str() {
    U32 const n = u32();
    if (at_ + n > b_.size()) throw std::out_of_range("string past the payload");
    std::string s(b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return s;
  }
  /// An orphan record's type name: a length byte, then the name.
  std::string typeName() {
    U8 const n = u8();
    std::string s;
    for (U8 i = 0; i < n; ++i) s += static_cast<char>(u8());
    return s;
  }
  /// A section mark: 0xff, then the section number, which is returned.
  U8 section() {
    EXPECT_EQ(u8(), Miv::Wire::sectionMark);
    return u8();
  }
  bool done() const noexcept { return at_ == b_.size(); }
  std::size_t left() const noexcept { return b_.size() - at_; }

 private:
  U64 take(std::size_t n) {
    if (at_ + n > b_.size()) throw std::out_of_range("read past the payload");
    U64 v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | b_[at_ + i];
    at_ += n;
    return v;
  }
  std::vector<U8> const& b_;
  std::size_t at_ = 0;
};

/// One closed message as the output queued it.
struct Msg {
  Miv::NboAttrLog::MsgHeader h;
  std::vector<U8> payload;
  Payload read() const { return Payload(payload); }
  U64 entity() const { return h.entityId().value(); }
  /// A transaction marker's type (begin 0, abort 1, end 2).
  U8 markerType() const { return payload.empty() ? 0xff : payload[0]; }
  bool isMarker() const { return h.word == Miv::Wire::Word::transaction; }
};

class RecordingOut : public Miv::NboAttrLog::Out {
 public:
  /// The next messages are refused at their end this many times (-1: always).
  int recordFailures = 0;
  /// Messages refused so far.
  int refused = 0;
  /// False: the output reports too little room whatever it holds.
  bool room = true;
  /// The output reports too little room once it closed this many messages in all.
  U64 roomUntil = std::numeric_limits<U64>::max();
  /// Called after each message closed on the output.
  std::function<void()> onClosed;

  void tokenIs(TransactToken token) override {
    if (token == payloadEnd && recordFailures != 0) {
      if (recordFailures > 0) --recordFailures;
      ++refused;
      throw Miv::AttrLogRecordException("the output dropped the record");
    }
    Out::tokenIs(token);
    if (token == payloadEnd && onClosed) onClosed();
  }
  bool hasSufficientBuffer() const override { return room && messages() < roomUntil && Out::hasSufficientBuffer(); }
  /// Room for `n` more messages, then none.
  void roomFor(U64 n) { roomUntil = messages() + n; }

  /// Every closed message still queued, in order.
  std::vector<Msg> written() const {
    std::vector<Msg> all;
    std::string_view const q = queuedBytes();
    auto big = [&](std::size_t at, std::size_t n) {
      U64 v = 0;
      for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<U8>(q[at + i]);
      return v;
    };
    std::size_t at = 0;
    while (at + Miv::Wire::frameLengthSize <= q.size()) {
      std::size_t const length = big(at, 4);
      std::size_t const m = at + 4;
      if (m + length > q.size() || length < Miv::Wire::minimumMessage) break;
      Msg msg;
      msg.h.entityIdLow = static_cast<U32>(big(m, 4));
      msg.h.entityIdHigh = static_cast<U32>(big(m + 4, 4));
      msg.h.attrId = static_cast<Miv::AttributeId>(static_cast<U32>(big(m + 8, 4)));
      msg.h.variableLength = static_cast<U8>(big(m + 12, 1));
      msg.h.fixedLength = static_cast<U32>(big(m + 13, 4));
      msg.h.word = static_cast<U32>(big(m + 17, 4));
      msg.h.last = static_cast<U8>(big(m + 21, 1));
      EXPECT_EQ(static_cast<U8>(q[m + Miv::Wire::headerSize]), Miv::Wire::Token::payloadBegin);
      EXPECT_EQ(static_cast<U8>(q[m + length - 1]), Miv::Wire::Token::payloadEnd);
      for (std::size_t i = m + Miv::Wire::headerSize + 1; i < m + length - 1; ++i) msg.payload.push_back(static_cast<U8>(q[i]));
      all.push_back(std::move(msg));
      at = m + length;
    }
    return all;
  }
  /// Forgets what was written so far (as a socket that took it).
  void take() { bytesTaken(queued()); }
};

/// Bytes of a message to receive, in the wire's byte order.
struct Bytes {
  std::vector<U8> v;
  Bytes& u8(U8 x) { return put(x, 1); }
  Bytes& u16(U16 x) { return put(x, 2); }
  Bytes& u32(U32 x) { return put(x, 4); }
  Bytes& u64(U64 x) { return put(x, 8); }
  Bytes& f64(double d) {
    U64 x;
    std::memcpy(&x, &d, sizeof x);
    return put(x, 8);
  }
  Bytes& str(std::string const& s) {
    u32(static_cast<U32>(s.size()));
    v.insert(v.end(), s.begin(), s.end());
    return *this;
  }

 private:
  Bytes& put(U64 x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) v.push_back(static_cast<U8>(x >> (8 * (n - 1 - i))));
    return *this;
  }
};

/// An output with its input and demultiplexer, as one end of a connection holds them.
struct Link {
  explicit Link(bool writable = true) {
    demuxer = new Miv::NboAttrLog::Demuxer(out.ptr(), in.ptr(), nullptr);
    in->demuxerIs(demuxer.ptr());
    out->reverseLogIs(in);
    out->writableIs(writable);
    out->peerNameIs(Miv::String8("writer"));
  }
  ~Link() {
    demuxer->clear();
    out->mivClear();
    out->reverseLogIs(nullptr);
  }
  Link(Link const&) = delete;
  Link& operator=(Link const&) = delete;

  /// The entity's adapter on this output, switched on, with an id of this side's own.
  template <class SA, class E>
  Miv::Ptr<SA> mount(Miv::Ptr<E> const& e, U32 bits = Flag::enabled) {
    Miv::Ptr<Miv::Entity::MivNboAttrLogSa> sa = e->mivNboAttrLogSaIs(bits, 1, out, nullptr);
    sa->hasNotificationActiveIs(true);
    sa->doAssignEntityId();
    return Miv::ptr_cast<SA>(sa);
  }
  /// The entity's adapter on this output with the id the peer gave it (a received entity).
  template <class SA, class E>
  Miv::Ptr<SA> adopt(Miv::Ptr<E> const& e, U64 id, U32 bits = Flag::enabled) {
    Miv::Ptr<Miv::Entity::MivNboAttrLogSa> sa = e->mivNboAttrLogSaIs(bits, 1, out, nullptr);
    sa->hasNotificationActiveIs(true);
    sa->doEntityIdIs(Miv::EntityId::of(id), demuxer, true);
    return Miv::ptr_cast<SA>(sa);
  }

  /// Hands a received message to the input, as the connection does with a frame.
  void receive(U64 entity, Miv::AttributeId aid, Bytes const& payload, U32 word = Miv::Wire::Word::change) {
    Bytes m;
    m.u32(static_cast<U32>(entity)).u32(static_cast<U32>(entity >> 32)).u32(static_cast<U32>(aid)).u8(1).u32(0).u32(word).u8(0);
    m.u8(Miv::Wire::Token::payloadBegin);
    m.v.insert(m.v.end(), payload.v.begin(), payload.v.end());
    m.u8(Miv::Wire::Token::payloadEnd);
    buffer = m.v;
    Miv::NboAttrLog::receiveMessage(*in, buffer.data(), buffer.size());
  }
  /// A transaction marker for `aid` of entity `entity`.
  void marker(U64 entity, Miv::AttributeId aid, Miv::StreamAdapter::AttrTransactionType type) {
    receive(entity, aid, Bytes().u8(static_cast<U8>(type)).u32(0), Miv::Wire::Word::transaction);
  }

  Miv::Ptr<RecordingOut> out = new RecordingOut;
  Miv::Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
  Miv::Ptr<Miv::NboAttrLog::Demuxer> demuxer;
  std::vector<U8> buffer;  ///< the message last received, as the input may have rewritten it
};

/// The messages of `out` whose attribute id is `aid`.
inline std::vector<Msg> withId(std::vector<Msg> const& all, Miv::AttributeId aid) {
  std::vector<Msg> some;
  for (Msg const& m : all)
    if (m.h.attrId == aid) some.push_back(m);
  return some;
}

}  // namespace InvRyxTest
