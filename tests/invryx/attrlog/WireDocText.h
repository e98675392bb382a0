#pragma once
// The text of docs/wire.md, which the tests of the wire hold against the code.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace InvRyxTest {

inline std::string wireDoc() {
  auto const path = std::filesystem::path(__FILE__).parent_path() / "../../../docs/wire.md";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace InvRyxTest
