/*
 * Decodes one received message from its byte buffer, numbers being big-endian. The typed readers
 * go through take, which checks the length and advances the position, so a read past the end
 * throws before a byte is touched. Entity ids are resolved to local entities through the demuxer's
 * adapters, and a text piece has its numbers checked before its bytes are viewed.
 */
#include <miv/attrlog/In.h>

#include <bit>
#include <cstring>
#include <string>

#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/StreamAdapter.h>
#include <miv/attrlog/Wire.h>

namespace Miv {

namespace {

template <class T>
T getBig(U8 const* b) noexcept {
  T v = 0;
  // The first byte ends up highest: bytes 1 and 2 give 258 as a U16.
  for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>((v << 8) | b[i]);
  return v;
}

}  // namespace

void Connection::In::endsEarly(char const* what, std::size_t need) const {
  throw AttrLogFormatException(std::string("attribute-log message ends early: ") + what + " needs " +
                               std::to_string(need) + " bytes, " + std::to_string(remaining()) + " left");
}

void Connection::In::positionIs(std::size_t p) {
  // The end itself is allowed and leaves nothing to read. A position beyond it would make the
  // unsigned subtraction in remaining() wrap.
  if (p > size_) throw AttrLogFormatException("attribute-log read position outside the message");
  pos_ = p;
}

void Connection::In::nextBytes(std::size_t n) { take(n, "a skip"); }

bool Connection::In::bytesAtIs(std::size_t at, void const* bytes, std::size_t n) noexcept {
  // Testing at first keeps size_ - at from wrapping, and at + n, which could overflow, is never
  // formed. With 10 bytes and at 8, n may be at most 2.
  if (at > size_ || n > size_ - at) return false;
  std::memcpy(data_ + at, bytes, n);
  return true;
}

U8 ByteConnection::In::nextU8() { return *take(1, "an 8-bit value"); }
U16 ByteConnection::In::nextU16() { return getBig<U16>(take(2, "a 16-bit value")); }
U32 ByteConnection::In::nextU32() { return getBig<U32>(take(4, "a 32-bit value")); }
S32 ByteConnection::In::nextint() { return static_cast<S32>(getBig<U32>(take(4, "a 32-bit value"))); }
U64 ByteConnection::In::nextU64() { return getBig<U64>(take(8, "a 64-bit value")); }

bool ByteConnection::In::nextBool() {
  U8 const b = nextU8();
  if (b > 1) throw AttrLogFormatException("attribute-log boolean is " + std::to_string(b));
  return b != 0;
}

String8 ByteConnection::In::nextString() { return nextChars(nextU32()); }

String8 ByteConnection::In::nextChars(std::size_t n) {
  U8 const* p = take(n, "a string");
  return String8(std::string_view(reinterpret_cast<char const*>(p), n));
}

namespace NboAttrLog {

double In::nextSeconds() { return std::bit_cast<double>(nextU64()); }

EntityId In::nextEntityId() { return EntityId::of(nextU64()); }

Ptr<Entity> In::nextEntityAny() { return entityAny(nextEntityId()); }

Ptr<Entity> In::entityAny(EntityId id) const {
  // Without a demuxer every id counts as unknown, and the caller gets null instead of an
  // exception.
  if (id.isNull() || !demuxer_) return nullptr;
  Ptr<StreamAdapter> sa = demuxer_->reactor(id);
  return sa ? sa->mivEntity() : nullptr;
}

void In::requireEnd(std::size_t tail) const {
  // With a tail of 8, 8 bytes left pass and 9 are refused as 1 too many.
  if (remaining() <= tail) return;
  std::size_t const more = remaining() - tail;
  throw AttrLogFormatException("attribute-log message for attribute " + std::to_string(header_.attrId) + " holds " +
                               std::to_string(more) + (more == 1 ? " byte" : " bytes") + " after its record");
}

TextPiece In::nextTextPiece() {
  TextPiece piece;
  piece.total = nextU32();
  piece.offset = nextU32();
  U32 const count = nextU32();
  if (piece.total > Wire::maxTextSize)
    throw AttrLogFormatException("text of " + std::to_string(piece.total) + " bytes, more than the " +
                                 std::to_string(Wire::maxTextSize) + " a text may hold");
  // The offset is tested first so that total - offset cannot wrap: in a text of 100 bytes, offset
  // 90 allows a count up to 10.
  if (piece.offset > piece.total || count > piece.total - piece.offset)
    throw AttrLogFormatException("text piece of " + std::to_string(count) + " bytes at offset " +
                                 std::to_string(piece.offset) + " of a text of " + std::to_string(piece.total));
  piece.bytes = std::string_view(reinterpret_cast<char const*>(take(count, "a text piece")), count);
  return piece;
}

Ptr<Demuxer> demuxFor(Ptr<In const> const& in) { return in ? in->demuxer() : nullptr; }

}  // namespace NboAttrLog
}  // namespace Miv
