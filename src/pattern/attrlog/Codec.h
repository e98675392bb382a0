#pragma once
// How each value and key type travels: one codec per C++ type, the leaves of the attribute-log
// engine. A codec writes a value, reads it back (checking what the model refuses), says how its
// message's header describes it, converts it to and from the engine's untyped key, and names
// itself as the schema does ("U32", "Miv::Name"), so that a type's constructor parameters can
// be read from what its mivCtorArgs declare. docs/wire.md gives every encoding.
//
// The sibling libraries specialise Codec for their key and value types next to those types.
#include <string_view>
#include <type_traits>

#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/Out.h>
#include <miv/core/HashMap.h>

namespace Pattern::AttrLog {

/// A collection key with its type erased: a number, a real or a string, as its codec puts it.
struct Key {
  U64 number = 0;
  double real = 0;
  Miv::String8 text;

  friend bool operator==(Key const& a, Key const& b) noexcept {
    return a.number == b.number && (a.real == b.real || (a.real != a.real && b.real != b.real)) && a.text == b.text;
  }
};

template <class T, class = void>
struct Codec;

/// Unsigned and signed integers: big-endian, of their own width.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void write(Miv::NboAttrLog::Out& out, T v) { Miv::NboAttrLog::write(out, wire(v)); }
  static T read(Miv::NboAttrLog::In& in) {
    if constexpr (sizeof(T) == 1) {
      return static_cast<T>(in.nextU8());
    } else if constexpr (sizeof(T) == 2) {
      return static_cast<T>(in.nextU16());
    } else if constexpr (sizeof(T) == 4) {
      return static_cast<T>(in.nextU32());
    } else {
      return static_cast<T>(in.nextU64());
    }
  }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = sizeof(T) <= 4 ? sizeof(T) : 0;
  static constexpr std::string_view schemaName = sizeof(T) == 1 ? "U8" : sizeof(T) == 2 ? "U16" : sizeof(T) == 4 ? "U32" : "U64";
  static Key key(T v) { return {static_cast<U64>(v), 0, {}}; }
  static T of(Key const& k) { return static_cast<T>(k.number); }

 private:
  static auto wire(T v) {
    if constexpr (sizeof(T) == 1) {
      return static_cast<U8>(v);
    } else if constexpr (sizeof(T) == 2) {
      return static_cast<U16>(v);
    } else if constexpr (sizeof(T) == 4) {
      return static_cast<U32>(v);
    } else {
      return static_cast<U64>(v);
    }
  }
};

template <>
struct Codec<bool> {
  static void write(Miv::NboAttrLog::Out& out, bool v) { Miv::NboAttrLog::write(out, v); }
  static bool read(Miv::NboAttrLog::In& in) { return in.nextBool(); }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = 1;
  static constexpr std::string_view schemaName = "bool";
};

template <>
struct Codec<double> {
  static void write(Miv::NboAttrLog::Out& out, double v) { Miv::NboAttrLog::write(out, v); }
  static double read(Miv::NboAttrLog::In& in) { return in.nextSeconds(); }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "double";
};

template <>
struct Codec<Miv::String8> {
  static void write(Miv::NboAttrLog::Out& out, Miv::String8 const& v) { Miv::NboAttrLog::write(out, v); }
  static Miv::String8 read(Miv::NboAttrLog::In& in) { return in.nextString(); }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "Miv::String";
  static Key key(Miv::String8 const& v) { return {0, 0, v}; }
  static Miv::String8 of(Key const& k) { return k.text; }
};

template <>
struct Codec<Miv::Name> {
  static void write(Miv::NboAttrLog::Out& out, Miv::Name const& v) { Miv::NboAttrLog::write(out, v); }
  static Miv::Name read(Miv::NboAttrLog::In& in) { return Miv::Name(in.nextString()); }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "Miv::Name";
  static Key key(Miv::Name const& v) { return {0, 0, Miv::String8(v)}; }
  static Miv::Name of(Key const& k) { return Miv::Name(k.text); }
};

/// Enumerations: their 32-bit number. A number that names no value is counted by the receiving
/// demultiplexer and applied as read; a type says which numbers it names with mivNames(n).
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void write(Miv::NboAttrLog::Out& out, E v) { Miv::NboAttrLog::write(out, static_cast<U32>(v)); }
  static E read(Miv::NboAttrLog::In& in) {
    U32 const n = in.nextU32();
    if (!mivNames(E{}, n) && in.demuxer()) in.demuxer()->unknownEnumsInc(1);
    return static_cast<E>(n);
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static Key key(E v) { return {static_cast<U64>(v), 0, {}}; }
  static E of(Key const& k) { return static_cast<E>(k.number); }
};

/// Reads a collection key. A codec whose keys are fewer than its values (a quantity: no NaN, one
/// zero) checks them in its readKey; any other key is read as its value.
template <class K>
K readKey(Miv::NboAttrLog::In& in) {
  if constexpr (requires { Codec<K>::readKey(in); }) {
    return Codec<K>::readKey(in);
  } else {
    return Codec<K>::read(in);
  }
}

/// The untyped face of a key codec, for the engine's pending-key sets, bookmarks and walks.
struct KeyCodec {
  void (*write)(Miv::NboAttrLog::Out& out, Key const& k);
  Key (*read)(Miv::NboAttrLog::In& in);
  U32 (*hash)(Key const& k);
  /// The key that points to a key of the typed collection (a replayed notification's).
  Key (*fromTyped)(void const* typed);
};

template <class K>
constexpr KeyCodec keyCodecOf() {
  return {[](Miv::NboAttrLog::Out& out, Key const& k) { Codec<K>::write(out, Codec<K>::of(k)); },
          [](Miv::NboAttrLog::In& in) { return Codec<K>::key(readKey<K>(in)); },
          [](Key const& k) { return Miv::hashOf(Codec<K>::of(k)); },
          [](void const* typed) { return Codec<K>::key(*static_cast<K const*>(typed)); }};
}

template <class K>
inline constexpr KeyCodec keyCodec = keyCodecOf<K>();

/// Whether two keys of a pending-key set or a bookmark name the same member: as the key type
/// compares them, unless its codec says otherwise (a quantity that is not a number is one key,
/// so that a set that took it can give it back).
template <class K>
bool sameKey(K const& a, K const& b) {
  if constexpr (requires { Codec<K>::same(a, b); }) {
    return Codec<K>::same(a, b);
  } else {
    return a == b;
  }
}

}  // namespace Pattern::AttrLog
