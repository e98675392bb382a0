#pragma once
// Shared, immutable 8-bit strings.
//
// String8 is the text of text attributes and of string keys; Name is the same data used as an
// entity's name. Both share their characters: a copy takes a reference, never copies the text.
// The empty string holds no data at all. Equality is by content; hash() is the hash that keyed
// collections bucket by.
#include <compare>
#include <string>
#include <string_view>

#include <miv/core/Ptr.h>

namespace Miv {

class MivType;

class StringN {
 public:
  StringN() noexcept = default;
  StringN(char const* s) : StringN(std::string_view(s ? s : "")) {}
  StringN(std::string_view s);
  StringN(std::string const& s) : StringN(std::string_view(s)) {}

  std::string_view view() const noexcept { return data_ ? data_->view() : std::string_view(); }
  char const* c_str() const noexcept { return data_ ? data_->chars : ""; }
  std::size_t size() const noexcept { return data_ ? data_->size : 0; }
  bool empty() const noexcept { return size() == 0; }
  std::string str() const { return std::string(view()); }

  /// The collections' string hash (32-bit FNV-1a over the bytes).
  U32 hash() const noexcept { return data_ ? data_->hash : emptyHash; }
  static U32 hashOf(std::string_view s) noexcept;

  friend bool operator==(StringN const& a, StringN const& b) noexcept {
    return a.data_ == b.data_ || (a.hash() == b.hash() && a.view() == b.view());
  }
  friend std::strong_ordering operator<=>(StringN const& a, StringN const& b) noexcept { return a.view() <=> b.view(); }

  using IteratorConst = char const*;
  IteratorConst begin() const noexcept { return c_str(); }
  IteratorConst end() const noexcept { return c_str() + size(); }

 private:
  static constexpr U32 emptyHash = 2166136261u;
  struct Data final : PtrInterface {
    U32 size;
    U32 hash;
    char chars[1];
    std::string_view view() const noexcept { return {chars, size}; }
    static void* operator new(std::size_t base, std::size_t extra);
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, std::size_t) noexcept;
  };
  Ptr<Data const> data_;
};

/// Text attributes and string keys.
class String8 : public StringN {
 public:
  using StringN::StringN;
  String8() noexcept = default;
  String8(StringN const& s) : StringN(s) {}
  String8 operator+(std::string_view s) const;
  String8 operator+(StringN const& s) const { return *this + s.view(); }
  String8 operator+(char const* s) const { return *this + std::string_view(s); }
};

/// Entity names and name keys.
class Name : public StringN {
 public:
  using StringN::StringN;
  Name() noexcept = default;
  explicit Name(StringN const& s) : StringN(s) {}

  /// The type object of names.
  static MivType* _fwkType();
};

}  // namespace Miv
