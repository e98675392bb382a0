#pragma once
// The runtime's exceptions. Every failure of the runtime and of the model is one of these; the
// text is the message the failure was raised with, exactly.
#include <exception>
#include <string>

#include <miv/core/String.h>

namespace Miv {

class Exception : public std::exception {
 public:
  explicit Exception(std::string text) : text_(std::move(text)) {}
  char const* what() const noexcept override { return text_.c_str(); }
  std::string const& text() const noexcept { return text_; }

 private:
  std::string text_;
};

/// A value out of its range, a null where none is allowed, a text that does not parse.
class RangeException : public Exception {
 public:
  using Exception::Exception;
};

/// An entity asked for again under a name that is in use with other parameters.
class NameInUseException : public Exception {
 public:
  using Exception::Exception;
};

/// A change refused because the entity or its mount is read-only.
class ReadOnlyException : public Exception {
 public:
  using Exception::Exception;
};

/// A fault of the runtime's own bookkeeping.
class InternalException : public Exception {
 public:
  using Exception::Exception;
};

/// An attribute-log record that names an entity of the wrong type.
class AttrLogEntityException : public Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void throwRangeException(std::string_view text);
[[noreturn]] void throwNameInUseException(std::string_view text);
[[noreturn]] void throwInternalException(std::string_view text);

/// Raises a value's range error again, naming the attribute being read.
[[noreturn]] void rethrowFromDeserializeAttr(RangeException const& error, String8 const& attribute);

}  // namespace Miv
