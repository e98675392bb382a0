/*
 * Turns values into text and reads them back, raising RangeException on text that does not parse.
 * The readers share one convention: skip leading blanks, take one value, and leave the iterator
 * just behind it so that calls can be chained over a longer text. Their last parameter is never
 * read; its type only picks the overload.
 */
#include <miv/core/Strep.h>

#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace Miv {

String8 valueToStrep(bool v) { return String8(v ? "True" : "False"); }

String8 valueToStrep(unsigned long long v) { return String8(std::to_string(v)); }

String8 valueToStrep(long long v) { return String8(std::to_string(v)); }

String8 valueToStrep(double v) {
  char buf[64];
  // Without a format or precision, to_chars writes the shortest text that reads back to the same
  // double, such as 0.1, which always fits in 64 characters.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return String8(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

String8 valueToStrep(StringN const& v) {
  std::string out = "'";
  for (char c : v.view()) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  out += '\'';
  return String8(out);
}

String8 format(char const* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The measuring pass uses up `args`, so the writing pass needs its own copy, taken beforehand.
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  // For "%d" with 42, n is 2 and the limit 3: the terminator lands on the string's own.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, again);
  va_end(again);
  return String8(out);
}

void throwJunkAfterValue(StringN const& text, TextIt at) {
  // The text is an argument of the format, never the format itself.
  throwRangeException(format("junk at column %lld deserializing %s", static_cast<long long>(at - text.begin()), text.c_str()).str());
}

void skipBlanks(TextIt& it, TextIt const& end) {
  while (it != end && std::isspace(static_cast<unsigned char>(*it))) ++it;
}

void needString(TextIt& it, TextIt const& end, std::string_view token) {
  for (char c : token) {
    // The token "a b" matches "ab" as well as "a  b".
    if (c == ' ') {
      skipBlanks(it, end);
    } else if (it != end && *it == c) {
      ++it;
    } else {
      throwRangeException("expected '" + std::string(token) + "' at '" + std::string(it, end) + "'");
    }
  }
}

String8 sequenceToValue(TextIt& it, TextIt const& end, String8*) {
  skipBlanks(it, end);
  if (it == end || (*it != '\'' && *it != '"')) throwRangeException("expected a quoted string");
  char const quote = *it++;
  std::string out;
  while (it != end && *it != quote) {
    // The character after a backslash is taken literally, so 'a\'b' yields a'b and the inner quote
    // does not end the string.
    if (*it == '\\' && it + 1 != end) ++it;
    out += *it++;
  }
  if (it == end) throwRangeException("unterminated string");
  ++it;
  return String8(out);
}

bool sequenceToValue(TextIt& it, TextIt const& end, bool*) {
  skipBlanks(it, end);
  std::string_view rest(it, static_cast<std::size_t>(end - it));
  for (auto [word, value] : {std::pair{"True", true}, {"False", false}, {"true", true}, {"false", false}}) {
    std::string_view w(word);
    if (rest.substr(0, w.size()) == w) {
      it += w.size();
      return value;
    }
  }
  throwRangeException("expected a bool at '" + std::string(rest) + "'");
}

long long sequenceToValue(TextIt& it, TextIt const& end, long long*) {
  skipBlanks(it, end);
  long long v = 0;
  TextIt from = it;
  // from_chars accepts a minus sign but no plus.
  if (from != end && *from == '+') ++from;
  auto r = std::from_chars(from, end, v);
  // On overflow r.ptr is already past the digits, so the message shows the whole number; `it` has
  // not moved.
  if (r.ec == std::errc::result_out_of_range) throwRangeException("number out of range: " + std::string(it, r.ptr));
  if (r.ec != std::errc()) throwRangeException("expected a number at '" + std::string(it, end) + "'");
  it = r.ptr;
  return v;
}

double sequenceToValue(TextIt& it, TextIt const& end, double*) {
  skipBlanks(it, end);
  double v = 0;
  auto r = std::from_chars(it, end, v);
  if (r.ec != std::errc()) throwRangeException("expected a number at '" + std::string(it, end) + "'");
  it = r.ptr;
  return v;
}

}  // namespace Miv
