/*
 * Maps component names to factories and C++ types back to names. Add fills both tables, called
 * from the static flags that RW_REGISTER_COMPONENT defines, and the lookups only read them.
 */
#include "engine/core/type_registry.h"

#include <map>

#include "engine/core/component.h"

namespace rw {
namespace {

struct Entry {
  std::string name;
  TypeRegistry::Factory factory;
};

struct Tables {
  std::map<std::string, TypeRegistry::Factory, std::less<>> byName;
  std::map<std::type_index, std::string> names;
};

Tables& Get() {
  // Built on first use, so it is ready for registrations in other files whatever order their
  // statics are initialised in.
  static Tables tables;
  return tables;
}

}  // namespace

void TypeRegistry::Add(std::string name, std::type_index type, Factory factory) {
  Get().names.emplace(type, name);
  // The name is moved only here, after names has copied it. For a repeated name emplace keeps the
  // first factory.
  Get().byName.emplace(std::move(name), factory);
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
  auto it = Get().byName.find(name);
  return it == Get().byName.end() ? nullptr : it->second();
}

bool TypeRegistry::Has(std::string_view name) { return Get().byName.contains(name); }

std::string_view TypeRegistry::NameOf(const Component& component) {
  auto it = Get().names.find(typeid(component));
  return it == Get().names.end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> TypeRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, factory] : Get().byName) out.push_back(name);
  return out;
}

}  // namespace rw
