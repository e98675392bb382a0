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

/// An attribute-log record that must be written again from its header: the output dropped what
/// it had of it.
class AttrLogRecordException : public Exception {
 public:
  using Exception::Exception;
};

/// An entity named by a record has no entity id on the output yet.
class EntityIdUnavailableException : public Exception {
 public:
  using Exception::Exception;
};

/// Bytes from a peer that are not a well-formed attribute-log message: a frame, a length, an
/// offset, an id or a value that the message does not hold or that the model refuses. Nothing of
/// the message after the fault is applied.
class AttrLogFormatException : public Exception {
 public:
  using Exception::Exception;
};

/// Declares, while it lives, that the exception kind `id` may be raised and is handled by the
/// code around it (the attribute log's sends and inbound applications). The innermost guard of
/// the running thread is the one that counts; nothing else changes.
class Expect {
 public:
  explicit Expect(U32 id) noexcept;
  ~Expect();
  Expect(Expect const&) = delete;
  Expect& operator=(Expect const&) = delete;

  /// The exception kind the innermost live guard of this thread expects, 0 for none.
  static U32 expected() noexcept;

  /// The kinds the attribute log names.
  static constexpr U32 rangeError = 12;
  static constexpr U32 nameInUse = 16;
  static constexpr U32 recordSend = 48;

 private:
  U32 id_;
  Expect const* outer_;
};

[[noreturn]] void throwRangeException(std::string_view text);
[[noreturn]] void throwNameInUseException(std::string_view text);
[[noreturn]] void throwInternalException(std::string_view text);

/// Raises a value's range error again, naming the attribute being read.
[[noreturn]] void rethrowFromDeserializeAttr(RangeException const& error, String8 const& attribute);

}  // namespace Miv
