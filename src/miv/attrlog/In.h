#pragma once
// The input of an attribute-log connection: one received message at a time, read through
// bounded readers.
//
// A peer is not trusted. Every reader checks that the message holds what it reads before it
// reads; a message that ends early, a length that points past its end or a value the model
// refuses raises AttrLogFormatException (or the model's own error) and nothing further of that
// message is applied. Nothing a peer sends decides an allocation larger than its own message.
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/EntityId.h>
#include <miv/attrlog/Flow.h>
#include <miv/core/Exception.h>

namespace Miv {

class Connection::In : public PtrInterface {
 public:
  /// The message to read: `size` bytes at `data`, which stay valid and writable until the next
  /// message is set. Reading starts at `start`.
  void messageIs(U8* data, std::size_t size, std::size_t start = 0) noexcept {
    data_ = data;
    size_ = size;
    pos_ = start;
  }
  std::size_t remaining() const noexcept { return size_ - pos_; }
  std::size_t position() const noexcept { return pos_; }
  /// Moves the read position; only inside the message.
  void positionIs(std::size_t p);
  std::size_t size() const noexcept { return size_; }
  /// Skips `n` bytes forward.
  void nextBytes(std::size_t n);
  /// Overwrites bytes of the message in place; refused (false, nothing written) unless all of
  /// them lie inside the message.
  bool bytesAtIs(std::size_t at, void const* bytes, std::size_t n) noexcept;

 protected:
  /// The next `n` bytes, or AttrLogFormatException naming `what` when the message ends first.
  U8 const* take(std::size_t n, char const* what) {
    if (n > remaining()) [[unlikely]]
      endsEarly(what, n);
    U8 const* p = data_ + pos_;
    pos_ += n;
    return p;
  }

 private:
  [[noreturn]] void endsEarly(char const* what, std::size_t need) const;

  U8* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
};

class ByteConnection::In : public Connection::In {
 public:
  U8 nextU8();
  U16 nextU16();
  U32 nextU32();
  S32 nextint();
  U64 nextU64();
  bool nextBool();
  /// A length-prefixed string; the length is checked against what the message holds.
  String8 nextString();
  /// The next `n` bytes as a string.
  String8 nextChars(std::size_t n);
};

namespace NboAttrLog {

class Demuxer;

class In : public ByteConnection::In {
 public:
  /// A double (seconds, or any double value).
  double nextSeconds();
  EntityId nextEntityId();
  /// The local entity that the next entity id names, as T: null for id 0 or an id this side
  /// does not know; an entity of another type raises AttrLogEntityException "Entity is the
  /// wrong type".
  template <class T>
  Ptr<T> nextEntity() {
    return entity<T>(nextEntityId());
  }
  Ptr<Entity> nextEntityAny();
  /// The local entity that entity id `id` names, as nextEntity finds it.
  template <class T>
  Ptr<T> entity(EntityId id) const {
    Ptr<Entity> e = entityAny(id);
    if (!e) return nullptr;
    T* t = dynamic_cast<T*>(e.ptr());
    if (!t) throw AttrLogEntityException("Entity is the wrong type");
    return Ptr<T>(t);
  }
  Ptr<Entity> entityAny(EntityId id) const;
  /// One piece of a text: its numbers are checked (the text no longer than Wire::maxTextSize,
  /// the piece inside it and inside the message) before anything is taken.
  TextPiece nextTextPiece();

  /// Refuses the message (AttrLogFormatException) when more than `tail` bytes are left: what its
  /// kind read, and the `tail` that a later step takes (a child's entity id), must be all the
  /// payload holds. Called once a record is read and before anything of it is applied, so that a
  /// message longer than its kind is never applied with its fields shifted. Fewer bytes than
  /// `tail` are left to the step that reads them, which says the message ends early.
  void requireEnd(std::size_t tail = 0) const;

  /// The header of the message being read.
  MsgHeader const& header() const noexcept { return header_; }
  void headerIs(MsgHeader const& h) noexcept { header_ = h; }
  /// Where the message's payload starts (after token 1) and its length (up to token 3).
  std::size_t payloadStart() const noexcept { return payloadStart_; }
  std::size_t payloadSize() const noexcept { return payloadSize_; }
  void payloadIs(std::size_t start, std::size_t size) noexcept {
    payloadStart_ = start;
    payloadSize_ = size;
  }

  /// The input is the reverse log of an output (its connection writes back on it).
  bool reverseLogFlag() const noexcept { return reverseLog_; }
  void reverseLogFlagIs(bool f) noexcept { reverseLog_ = f; }
  Demuxer* demuxer() const noexcept { return demuxer_; }
  void demuxerIs(Demuxer* d) noexcept { demuxer_ = d; }

 private:
  MsgHeader header_;
  std::size_t payloadStart_ = 0;
  std::size_t payloadSize_ = 0;
  Demuxer* demuxer_ = nullptr;
  bool reverseLog_ = true;
};

/// The demultiplexer of an input, or null.
Ptr<Demuxer> demuxFor(Ptr<In const> const& in);

}  // namespace NboAttrLog
}  // namespace Miv
