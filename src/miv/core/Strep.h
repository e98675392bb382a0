#pragma once
// Text forms of values ("streps") and their parsers.
//
// valueToStrep gives the text form of a value; sequenceToValue reads one value from a run of
// text and leaves the iterator behind it; strepToValue converts a whole text and refuses text
// left after the value. Texts: bool True or False, numbers in decimal, strings in single quotes
// with \ escaping ' and \.
#include <concepts>
#include <string_view>

#include <miv/core/Exception.h>
#include <miv/core/String.h>

namespace Miv {

using TextIt = StringN::IteratorConst;

String8 valueToStrep(bool v);
String8 valueToStrep(unsigned long long v);
String8 valueToStrep(long long v);
String8 valueToStrep(double v);
String8 valueToStrep(StringN const& v);

/// printf-style formatting.
String8 format(char const* fmt, ...) __attribute__((format(printf, 1, 2)));

/// Skips blanks.
void skipBlanks(TextIt& it, TextIt const& end);

/// Matches `token`; a blank in the token stands for optional whitespace.
void needString(TextIt& it, TextIt const& end, std::string_view token);

String8 sequenceToValue(TextIt& it, TextIt const& end, String8*);
bool sequenceToValue(TextIt& it, TextIt const& end, bool*);
long long sequenceToValue(TextIt& it, TextIt const& end, long long*);
double sequenceToValue(TextIt& it, TextIt const& end, double*);

/// Raises RangeException "junk at column <n> deserializing <text>": `at` is the first character
/// left after the value, its column counted from 0.
[[noreturn]] void throwJunkAfterValue(StringN const& text, TextIt at);

/// Converts a whole text into a T: T's own parsing constructor when it has one, its
/// sequenceToValue otherwise. Text left after the value (blanks aside) is refused.
template <class T>
T strepToValue(StringN const& text) {
  TextIt it = text.begin();
  TextIt const end = text.end();
  T value = [&] {
    if constexpr (std::constructible_from<T, TextIt&, TextIt const&>) {
      return T(it, end);
    } else {
      return sequenceToValue(it, end, static_cast<T*>(nullptr));
    }
  }();
  skipBlanks(it, end);
  if (it != end) throwJunkAfterValue(text, it);
  return value;
}

}  // namespace Miv
