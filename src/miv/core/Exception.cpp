#include <miv/core/Exception.h>

namespace Miv {

void throwRangeException(std::string_view text) { throw RangeException(std::string(text)); }
void throwNameInUseException(std::string_view text) { throw NameInUseException(std::string(text)); }
void throwInternalException(std::string_view text) { throw InternalException(std::string(text)); }

void rethrowFromDeserializeAttr(RangeException const& error, String8 const& attribute) {
  throw RangeException("attribute " + attribute.str() + ": " + error.text());
}

void throwNullValidPtr() { throwRangeException("null ValidPtr"); }

}  // namespace Miv
