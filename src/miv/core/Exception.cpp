/*
 * Throws the runtime's exceptions from text, and keeps each thread's live Expect guards as a stack
 * linked through outer_.
 */
#include <miv/core/Exception.h>

namespace Miv {

void throwRangeException(std::string_view text) { throw RangeException(std::string(text)); }
void throwNameInUseException(std::string_view text) { throw NameInUseException(std::string(text)); }
void throwInternalException(std::string_view text) { throw InternalException(std::string(text)); }

void rethrowFromDeserializeAttr(RangeException const& error, String8 const& attribute) {
  // With attribute "a" and text "too big", the new text reads "attribute a: too big".
  throw RangeException("attribute " + attribute.str() + ": " + error.text());
}

void throwNullValidPtr() { throwRangeException("null ValidPtr"); }

}  // namespace Miv

namespace Miv {

namespace {
thread_local Expect const* innermostExpect = nullptr;
}  // namespace

Expect::Expect(U32 id) noexcept : id_(id), outer_(innermostExpect) { innermostExpect = this; }
// Guards must end in reverse order on their own thread, or innermostExpect could point to a dead
// one.
Expect::~Expect() { innermostExpect = outer_; }
U32 Expect::expected() noexcept { return innermostExpect ? innermostExpect->id_ : 0; }

}  // namespace Miv
