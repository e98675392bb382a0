#pragma once
// The small values of the attribute log: entity ids, the message header, connect descriptions.
#include <miv/core/String.h>
#include <miv/core/Types.h>

namespace Miv {

/// An entity's id on one connection: two 32-bit words. Each side gives the adapters of the
/// entities it announces odd ids (the low bit set: "given by an announcing side"), the connecting
/// side 5, 9, 13, ..., the accepting side 3, 7, 11, ...; the other end adopts the id it receives,
/// so both ends name an entity alike and never collide. 0 stands for no entity (a null
/// reference), 1 for the connection itself (the orphan record's header).
struct EntityId {
  U32 low = 0;
  U32 high = 0;

  constexpr EntityId() noexcept = default;
  constexpr EntityId(U32 l, U32 h) noexcept : low(l), high(h) {}
  static constexpr EntityId of(U64 v) noexcept { return {static_cast<U32>(v), static_cast<U32>(v >> 32)}; }
  constexpr U64 value() const noexcept { return (U64(high) << 32) | low; }
  constexpr bool isNull() const noexcept { return low == 0 && high == 0; }
  /// Given by an announcing side (every id either side gives out).
  constexpr bool isMounted() const noexcept { return (low & 1u) != 0; }
  friend constexpr bool operator==(EntityId a, EntityId b) noexcept { return a.low == b.low && a.high == b.high; }
};

/// A path of entity names, as connect descriptions name their ends.
class EntityUriPath {
 public:
  explicit EntityUriPath(String8 path = {}) : path_(std::move(path)) {}
  String8 const& path() const noexcept { return path_; }

 private:
  String8 path_;
};

/// What a flow-out record was made for: the two ends of the flow. The runtime keeps it in the
/// record and reads nothing from it.
struct ConnectDesc {
  ConnectDesc() = default;
  ConnectDesc(EntityUriPath from, EntityUriPath to) : from(std::move(from)), to(std::move(to)) {}
  EntityUriPath from;
  EntityUriPath to;
};

namespace NboAttrLog {

/// The seven fields at the start of every message, in wire order.
struct MsgHeader {
  U32 entityIdLow = 0;
  U32 entityIdHigh = 0;
  AttributeId attrId = 0;
  U8 variableLength = 0;
  U32 fixedLength = 0;
  U32 word = 0;
  U8 last = 0;

  EntityId entityId() const noexcept { return {entityIdLow, entityIdHigh}; }
};

}  // namespace NboAttrLog
}  // namespace Miv
