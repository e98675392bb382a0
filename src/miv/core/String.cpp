#include <miv/core/String.h>

#include <cstring>
#include <limits>
#include <new>

#include <miv/core/Exception.h>

namespace Miv {

void* StringN::Data::operator new(std::size_t base, std::size_t extra) { return ::operator new(base + extra); }
void StringN::Data::operator delete(void* p) noexcept { ::operator delete(p); }
void StringN::Data::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

U32 StringN::hashOf(std::string_view s) noexcept {
  U32 h = emptyHash;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

StringN::StringN(std::string_view s) {
  if (s.empty()) return;
  if (s.size() > std::numeric_limits<U32>::max() / 2) throwRangeException("string too long");
  auto* d = new (s.size()) Data;
  d->size = static_cast<U32>(s.size());
  d->hash = hashOf(s);
  std::memcpy(d->chars, s.data(), s.size());
  d->chars[s.size()] = '\0';
  data_ = d;
}

String8 String8::operator+(std::string_view s) const {
  std::string joined(view());
  joined.append(s);
  return String8(joined);
}

}  // namespace Miv
