#pragma once
// A canonical text of an FPGA-side tree (the controller's canonical dump of it), so that a
// writer's tree and a reader's replica can be compared line by line; and the helpers the
// tests' own texts use.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <ControllerDump.h>
#include <invryx/InvRyx.h>
#include <invryx/attrlog/root/PciRyx.h>

namespace InvRyxTest {

/// A referenced entity by its place: its full name, and a GPO's bit position (bits have no name).
inline std::string ref(Miv::Entity const* e) {
  if (!e) return "null";
  std::string s = e->fullName().str();
  if (auto const* g = dynamic_cast<Inventory::SetClearGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* g = dynamic_cast<Inventory::RegisterGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  return s;
}

template <class Map, class F>
std::vector<std::string> sortedLines(Map const& map, F const& line) {
  std::vector<std::string> lines;
  for (auto it = map.iteratorConst(); it; ++it) lines.push_back(line(*it));
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The FPGA-side tops, through the controller's canonical dump: every attribute of each.
inline std::string dump(Inventory::SetClearGpoBlock const& b) { return InvRyxDump::dump(static_cast<Miv::Entity const&>(b)); }
inline std::string dump(Inventory::RegisterGpoBlock const& b) { return InvRyxDump::dump(static_cast<Miv::Entity const&>(b)); }
inline std::string dump(Inventory::InvFpgaBogon const& b) { return InvRyxDump::dump(static_cast<Miv::Entity const&>(b)); }
inline std::string dump(Inventory::UserFpga const& f) { return InvRyxDump::dump(static_cast<Miv::Entity const&>(f)); }

/// Empty when a reader's text equals the writer's, else the first line where they differ, of each:
/// a short failure for texts of thousands of lines.
inline std::string firstDifference(std::string const& theirs, std::string const& ours) {
  std::istringstream a(theirs), b(ours);
  std::string x, y;
  for (int line = 1;; ++line) {
    bool const moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return {};
    if (!moreA || !moreB || x != y)
      return "line " + std::to_string(line) + ": the reader's '" + (moreA ? x : "(end)") + "', the writer's '" +
             (moreB ? y : "(end)") + "'";
  }
}

/// The children and members of a controller whose parent is not the controller, found through
/// its attribute-log table: every single child and every member of an owned collection.
inline std::size_t strayParts(Inventory::PciRyx const& r) {
  using Pattern::AttrLog::LogKind;
  std::size_t stray = 0;
  for (auto const* log = Inventory::PciRyx::MivNboAttrLogSa::mivLog(); log; log = log->baseLog()) {
    for (auto const& row : log->rows) {
      std::vector<Miv::Ptr<Miv::Entity>> parts;
      if (row.kind == LogKind::singleChild) parts.push_back(row.get(r));
      if (row.kind == LogKind::ownedCollection) {
        std::vector<Pattern::AttrLog::Key> keys;
        row.keys(r, keys);
        for (auto const& k : keys) parts.push_back(row.at(r, k));
      }
      for (auto const& p : parts)
        if (p && p->parent().ptr() != &r) ++stray;
    }
  }
  return stray;
}

}  // namespace InvRyxTest
