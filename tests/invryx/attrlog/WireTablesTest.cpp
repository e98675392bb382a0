// docs/wire.md's message tables held against the attribute-log tables of the code: every type with
// an attribute log has its section, every attribute of its list a row with the id, the name and the
// kind the list gives it, and its orphan record the type chain and the parameters its table
// carries. The ids, names, kinds and chains are read from the tables the adapters run on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/types/Introspection.h>
#include <siblings/Inventory/attrlog/PciFpga.h>
#include <siblings/Inventory/attrlog/Port.h>

#include <invryx/attrlog/WireDocText.h>

namespace {

namespace PA = Pattern::AttrLog;
using InvRyxTest::wireDoc;


std::string fullName(PA::TypeLog const& log) { return log.type()->fullTypeName().str(); }

/// Every type with an attribute log: those reached from the top entities that no owner holds
/// (the controller, the GPO holder, a PCI FPGA and a port, which are only ever referenced),
/// through their children's and members' tables and their bases', by full name.
std::map<std::string, PA::TypeLog const*> loggedTypes() {
  std::vector<PA::TypeLog const*> todo = {
      Inventory::PciRyx::MivNboAttrLogSa::mivLog(), Inventory::InvFpgaBogon::MivNboAttrLogSa::mivLog(),
      Inventory::PciFpga::MivNboAttrLogSa::mivLog(), Inventory::Port::MivNboAttrLogSa::mivLog()};
  std::map<std::string, PA::TypeLog const*> found;
  while (!todo.empty()) {
    PA::TypeLog const* log = todo.back();
    todo.pop_back();
    if (!log || !found.emplace(fullName(*log), log).second) continue;
    todo.push_back(log->baseLog());
    for (PA::Row const& r : log->rows)
      if (r.memberLog) todo.push_back(r.memberLog());
  }
  return found;
}

/// The text between backticks in `s`, each in order.
std::vector<std::string> quoted(std::string const& s) {
  std::vector<std::string> found;
  for (std::size_t at = s.find('`'); at != std::string::npos; at = s.find('`', at)) {
    std::size_t const end = s.find('`', at + 1);
    if (end == std::string::npos) break;
    found.push_back(s.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return found;
}

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

/// The names of a parameter list, "name (string), offset (`u32`)": the first word of each item
/// (items are parted by commas outside parentheses); "none" is no parameter.
std::vector<std::string> parameterNames(std::string text) {
  text = trimmed(text);
  if (!text.empty() && text.back() == '.') text.pop_back();
  std::vector<std::string> names;
  if (text == "none") return names;
  int depth = 0;
  std::string item;
  auto flush = [&] {
    std::string const t = trimmed(item);
    if (!t.empty()) names.push_back(t.substr(0, t.find_first_of(" (")));
    item.clear();
  };
  for (char c : text) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == ',' && depth == 0) {
      flush();
    } else {
      item += c;
    }
  }
  flush();
  return names;
}

/// One row of a type's message table.
struct DocRow {
  std::string id, attribute, kind, payload, deletion;
};

/// What the document says of one type: its orphan record's type chain and parameters, the
/// creation record's parameters where it names them, and its table.
struct DocType {
  std::vector<std::string> chain;
  std::vector<std::string> orphanArgs;
  bool hasChildArgs = false;
  std::vector<std::string> childArgs;
  std::vector<DocRow> rows;
};

std::vector<std::string> cells(std::string const& line) {
  std::vector<std::string> found;
  std::istringstream in(line.substr(1));
  std::string cell;
  while (std::getline(in, cell, '|')) found.push_back(trimmed(cell));
  return found;
}

/// The type sections: each heading that is a type's full name alone, up to the next heading.
std::map<std::string, DocType> documentedTypes(std::string const& doc) {
  std::map<std::string, DocType> found;
  std::istringstream in(doc);
  std::string line;
  DocType* type = nullptr;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) {
      std::string const title = trimmed(line.substr(line.find_first_not_of('#')));
      auto const names = quoted(title);
      bool const isType = names.size() == 1 && title == "`" + names[0] + "`";
      type = isType ? &found[names[0]] : nullptr;
      EXPECT_TRUE(!isType || (type->rows.empty() && type->chain.empty())) << "two sections of " << names[0];
      inTable = false;
      continue;
    }
    if (!type) continue;
    std::string const orphan = "Orphan record:", creation = "Creation record:", parameters = "parameters:";
    if (line.rfind(orphan, 0) == 0) {
      std::size_t const semi = line.find(';');
      type->chain = quoted(line.substr(orphan.size(), semi - orphan.size()));
      std::size_t const at = line.find(parameters);
      if (at != std::string::npos) type->orphanArgs = parameterNames(line.substr(at + parameters.size()));
    } else if (line.rfind(creation, 0) == 0) {
      type->hasChildArgs = true;
      std::size_t const at = line.find(parameters);
      if (at != std::string::npos) type->childArgs = parameterNames(line.substr(at + parameters.size()));
    } else if (line.rfind("| id | attribute | kind | payload | deletion |", 0) == 0) {
      inTable = true;
    } else if (inTable && line.rfind("|---", 0) == 0) {
      continue;
    } else if (inTable && line.rfind("|", 0) == 0) {
      auto const c = cells(line);
      EXPECT_EQ(c.size(), 5u) << line;
      if (c.size() == 5) type->rows.push_back({c[0], c[1], c[2], c[3], c[4]});
    } else {
      inTable = false;
    }
  }
  return found;
}

/// The kinds the tables name, each with what the code's rows say for it.
struct KindWord {
  char const* word;
  bool (*holds)(PA::Row const& row, Pattern::AttrRow const& attr);
  bool deletes;  ///< a deletion message exists: the negated id
  bool named;    ///< the payload names the member's or the target's type
};

constexpr KindWord kindWords[] = {
    {"value", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::value; }, false, false},
    {"text", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::text; }, false, false},
    {"reference", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::reference; }, false, true},
    {"child", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::singleChild; }, true, true},
    {"collection", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::ownedCollection; }, true, true},
    {"reference map",
     [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::referenceCollection && !r.keyInMember; },
     true, true},
    {"reference set",
     [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::referenceCollection && r.keyInMember; },
     true, true},
    {"value collection", [](PA::Row const& r, Pattern::AttrRow const&) { return r.kind == PA::LogKind::valueCollection; }, true,
     false},
    {"parameter",
     [](PA::Row const& r, Pattern::AttrRow const& a) { return r.kind == PA::LogKind::none && a.kind == Pattern::Kind::parameter; },
     false, false},
    {"constant",
     [](PA::Row const& r, Pattern::AttrRow const& a) { return r.kind == PA::LogKind::none && a.kind == Pattern::Kind::constant; },
     false, false},
    {"local reference",
     [](PA::Row const& r, Pattern::AttrRow const& a) {
       return r.kind == PA::LogKind::none &&
              (a.kind == Pattern::Kind::localReference || a.kind == Pattern::Kind::virtualLocalReference);
     },
     false, false},
    {"reference, not sent",
     [](PA::Row const& r, Pattern::AttrRow const& a) { return r.kind == PA::LogKind::none && a.kind == Pattern::Kind::reference; },
     false, false},
};

KindWord const* kindWord(std::string const& word) {
  for (KindWord const& k : kindWords)
    if (word == k.word) return &k;
  return nullptr;
}

/// The header a payload cell claims: a fixed-size scalar at its start is that scalar alone.
std::pair<U8, U32> claimedLengths(std::string const& payload) {
  constexpr std::pair<char const*, U32> fixed[] = {{"`u8`", 1}, {"`bool`", 1}, {"`u16`", 2}, {"`u32`", 4}};
  for (auto const& [scalar, size] : fixed)
    if (payload.rfind(scalar, 0) == 0) return {0, size};
  return {1, 0};
}

std::vector<std::string> names(Pattern::CtorArgs args) {
  std::vector<std::string> found;
  for (auto const& a : args) found.emplace_back(a.name);
  return found;
}

/// The type named by an attribute's table row: a child's or member's type, else the value type
/// (a reference's target).
std::string namedType(PA::Row const& row, Pattern::AttrRow const& attr) {
  if (row.memberLog) return fullName(*row.memberLog());
  return attr.valueType ? attr.valueType()->fullTypeName().str() : std::string();
}

TEST(WireTablesTest, EveryTypeOfTheModelHasAnAttributeLogReachedHere) {
  auto const logged = loggedTypes();
  auto const registry = Miv::IntrospectionReactor::global()->target();
  ASSERT_TRUE(registry);
  std::size_t entities = 0;
  for (Miv::MivType const* t : registry->types()) {
    if (!t->isEntity()) continue;
    ++entities;
    EXPECT_TRUE(logged.count(t->fullTypeName().str())) << t->fullTypeName().str();
  }
  EXPECT_GT(entities, 0u);
}

TEST(WireTablesTest, TheDocumentsTablesAreTheTypesAttributeLogs) {
  auto const logged = loggedTypes();
  auto const documented = documentedTypes(wireDoc());
  for (auto const& [name, type] : documented) EXPECT_TRUE(logged.count(name)) << "a section of " << name << ", which has no attribute log";

  for (auto const& [name, log] : logged) {
    SCOPED_TRACE(name);
    auto const it = documented.find(name);
    if (it == documented.end()) {
      ADD_FAILURE() << "no section of " << name;
      continue;
    }
    DocType const& doc = it->second;

    std::vector<std::string> chain;
    for (PA::TypeLog const* l = log; l; l = l->baseLog()) chain.push_back(fullName(*l));
    EXPECT_EQ(doc.chain, chain) << "the orphan record's type names";
    EXPECT_EQ(doc.orphanArgs, names(log->ctorArgs)) << "the orphan record's parameters";
    bool const ownChildArgs = names(log->childArgs) != names(log->ctorArgs);
    EXPECT_EQ(doc.hasChildArgs, ownChildArgs) << "a creation record's parameters named apart only where they differ";
    if (ownChildArgs) {
      EXPECT_EQ(doc.childArgs, names(log->childArgs)) << "the creation record's parameters";
    }

    auto const attrs = log->attributes();
    std::set<std::string> seen;
    for (DocRow const& row : doc.rows) {
      SCOPED_TRACE(row.attribute);
      PA::Row const* code = nullptr;
      std::size_t at = 0;
      for (; at < log->rows.size(); ++at) {
        if (std::to_string(log->rows[at].id) == row.id) {
          code = &log->rows[at];
          break;
        }
      }
      if (!code) {
        ADD_FAILURE() << "row " << row.id << " names no attribute of the type";
        continue;
      }
      Pattern::AttrRow const& attr = attrs.rows[at];
      EXPECT_TRUE(seen.insert(row.id).second) << "two rows of " << row.id;
      EXPECT_EQ(row.attribute, "`" + std::string(code->name) + "`") << "the name of " << row.id;
      KindWord const* kind = kindWord(row.kind);
      if (!kind) {
        ADD_FAILURE() << "kind \"" << row.kind << "\" is none of the tables' kinds";
        continue;
      }
      EXPECT_TRUE(kind->holds(*code, attr)) << row.id << " is not a " << row.kind;
      if (kind->deletes) {
        EXPECT_EQ(row.deletion.rfind("`-" + row.id + "`", 0), 0u) << "the deletion of " << row.id;
      } else {
        EXPECT_EQ(row.deletion, "none") << "a deletion of " << row.id;
      }
      if (kind->named) {
        auto const types = quoted(row.payload);
        EXPECT_NE(std::find(types.begin(), types.end(), namedType(*code, attr)), types.end())
            << "the payload of " << row.id << " names " << namedType(*code, attr);
      }
      if (code->kind == PA::LogKind::value) {
        auto const [variable, fixed] = claimedLengths(row.payload);
        EXPECT_EQ(variable, code->variableLength) << "the variable-length flag of " << row.id;
        EXPECT_EQ(fixed, code->fixedLength) << "the fixed length of " << row.id;
      }
    }
    for (PA::Row const& r : log->rows) EXPECT_TRUE(seen.count(std::to_string(r.id))) << "no row of " << r.id << " " << r.name;
  }
}

}  // namespace
