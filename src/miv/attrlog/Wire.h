#pragma once
// The attribute log's wire: the numbers that travel, in one place. docs/wire.md describes the
// whole format; every constant here stands there too, and the two change together.
//
// A connection carries, in each direction, a greeting and then frames. A frame is a 32-bit
// length and that many bytes of one message: the header's seven fields, transaction token 1,
// the payload, transaction token 3. Every number is in network byte order.
#include <miv/core/Types.h>

namespace Miv::Wire {

/// The greeting each side sends first: the magic, then the version.
inline constexpr char magic[4] = {'R', 'Y', 'X', 'L'};
inline constexpr U16 version = 1;
inline constexpr std::size_t greetingSize = 8;  ///< magic, version, 2 bytes reserved (0)

/// The 32-bit number in network byte order at `at` (a length field, a header's field).
inline U32 big32At(void const* at) noexcept {
  auto const* b = static_cast<unsigned char const*>(at);
  return (U32(b[0]) << 24) | (U32(b[1]) << 16) | (U32(b[2]) << 8) | U32(b[3]);
}

/// The frame's length field: the bytes of the message that follows.
inline constexpr std::size_t frameLengthSize = 4;
/// Header: entity id low and high word, attribute id, variable-length flag, fixed length,
/// word, last field: 4 + 4 + 4 + 1 + 4 + 4 + 1 bytes.
inline constexpr std::size_t headerSize = 22;
/// The smallest message: a header and the two tokens.
inline constexpr std::size_t minimumMessage = headerSize + 2;
/// The largest message either side writes or accepts, unless a connection is told otherwise.
inline constexpr U32 defaultMaxMessageSize = 1u << 20;
/// Bytes an output holds unsent before its adapters defer what they would send.
inline constexpr U32 defaultWindow = 64u * 1024;

/// A text attribute travels in pieces, one message each, so that no text is too long for a
/// message: the text's length in bytes (u32), the piece's offset in it (u32), the piece's length
/// (u32) and its bytes. A piece carries as many bytes as the output's largest message holds,
/// less this overhead (header, tokens and the three numbers).
inline constexpr std::size_t textPieceOverhead = headerSize + 2 + 12;
/// The longest text either side sends or assembles; a piece that claims a longer one is refused.
inline constexpr U32 maxTextSize = 1u << 20;

/// The header's fixed-length field names a payload of at most this many bytes (else it is 0).
inline constexpr U32 maxFixedLength = 4;

/// The header's word field: what kind of record the message is.
struct Word {
  static constexpr U32 change = 0;          ///< a change of one attribute, or the entity-level ids
  static constexpr U32 childCreation = 151; ///< a child announced by its parent's adapter
  static constexpr U32 transaction = 152;   ///< a transaction marker: type (u8), value (u32)
  /// An orphan record of an entity that a reference names and no mounted tree holds.
  static constexpr U32 referenced = 153;
};

/// Transaction tokens around each payload.
struct Token {
  static constexpr U8 payloadBegin = 1;
  static constexpr U8 payloadEnd = 3;
};

/// The mark that opens a payload section: this byte, then the section number.
inline constexpr U8 sectionMark = 0xff;
/// The longest type name an orphan record carries (a type name is a length byte and its bytes).
inline constexpr std::size_t maxTypeName = 254;

/// Entity-level attribute ids.
struct EntityAttr {
  static constexpr AttributeId syncMode = 135;  ///< payload: the mode (u32)
  /// An entity announced without its parent; -136, an entity announced for a reference is gone.
  static constexpr AttributeId orphan = 136;
  static constexpr AttributeId batch = 144;     ///< batch prologue; -144 for a deletion
  static constexpr AttributeId hasAttrLogInterface = 154;
};

/// The entity id of the orphan record's header.
inline constexpr U64 orphanRecordId = 1;
/// Entity ids each side gives out: odd, in steps of 4, from 5 on the connecting side and from 3
/// on the accepting side, so that the two ends never give out the same id.
inline constexpr U64 firstConnectingId = 5;
inline constexpr U64 firstAcceptingId = 3;
inline constexpr U64 entityIdStep = 4;

}  // namespace Miv::Wire
